/*
 * Checks the login session TSessao and what the shared routines see of it through sessaoAtual and
 * ValoresLogin, with users and branches read from a test database. A test starts without a
 * session, logs in with the Define calls, and compares the session's getters with the shared side.
 * Destroying the session detaches it from sessaoAtual and empties the login values, so the fixture
 * does this around each test to keep them independent.
 */
#include "access/sessao.h"

#include "core/excecao.h"
#include "core/relogio.h"
#include "core/sessao_atual.h"
#include "core/valores_login.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class Sessao : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::destruirInstancia();
        // Branch 01 is already in the database and is only updated, while the user has to be
        // inserted. The tests expect this name, CNPJ and login.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', CGC = '12345678000195' "
                                      "WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'João da Silva')"));
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        // Undoes a clock fixed by the test; the null date-time is passed even when none was fixed.
        relogio::fixar(QDateTime());
    }

    // Writes each entry as form=level, keeping the collection's order, so the tests can see where
    // a replaced entry ends up.
    QStringList chaves(TColNivelAcesso* niveis)
    {
        QStringList r;
        for (const TNivelAcesso* n : niveis->Itens())
            r << n->GetNomeForm() + QLatin1Char('=') + QString::number(n->GetNivel());
        return r;
    }
};

TEST_F(Sessao, SemLoginOsGettersFalham)
{
    TSessao* sessao = TSessao::getInstancia();
    EXPECT_EQ(TSessao::get(), sessao);
    EXPECT_FALSE(sessao->FilialDefinida());
    // The getters raise an error rather than return null, so a caller that may run before login
    // should ask FilialDefinida first.
    EXPECT_EQ(falha([&] { sessao->RetornaFilial(); }), QStringLiteral("Filial Logada não definida."));
    EXPECT_EQ(falha([&] { sessao->RetornaUsuario(); }), QStringLiteral("Usuário logado não definido."));
    EXPECT_EQ(falha([&] { sessao->RetornaNiveisAcesso(); }), QStringLiteral("Níveis de acesso do usuário não definidos."));
    // The shared routines hear the same through their interface.
    EXPECT_EQ(falha([] { sessaoAtual::codigoFilial(); }), QStringLiteral("Filial Logada não definida."));
    EXPECT_EQ(falha([] { sessaoAtual::nomeUsuario(); }), QStringLiteral("Usuário logado não definido."));
    EXPECT_EQ(falha([] { sessaoAtual::nivelAcesso(QStringLiteral("FCST")); }),
              QStringLiteral("Níveis de acesso do usuário não definidos."));

    TSessao::destruirInstancia();
    // With the session gone there is no current one, and the routines still give the usual message
    // for a missing branch.
    EXPECT_EQ(sessaoAtual::atual(), nullptr);
    EXPECT_EQ(falha([] { sessaoAtual::cnpjFilial(); }), QStringLiteral("Filial Logada não definida."));
}

TEST_F(Sessao, LoginPreencheASessaoEOsValoresDasRotinas)
{
    TSessao* sessao = TSessao::getInstancia();
    sessao->DefineFilial(QStringLiteral("01"));
    sessao->DefineUsuario(QStringLiteral("JOAO"));
    sessao->DefineDataMovimento(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    sessao->DefineContabilidade(true, QStringLiteral("9.9.99"));

    EXPECT_EQ(sessao->RetornaFilial()->GetNomeempresa(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(sessao->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(sessaoAtual::codigoFilial(), QStringLiteral("01"));
    EXPECT_EQ(sessaoAtual::cnpjFilial(), QStringLiteral("12345678000195"));
    EXPECT_EQ(sessaoAtual::nomeFilial(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(sessaoAtual::nomeUsuario(), QStringLiteral("JOAO"));

    const TValoresLogin& v = ValoresLogin();
    EXPECT_EQ(v.FilialLogada, QStringLiteral("01"));
    EXPECT_EQ(v.UsuarioLogado, QStringLiteral("JOAO"));
    EXPECT_EQ(v.DataMovimento, QStringLiteral("15/03/2024"));
    EXPECT_TRUE(v.ContasPorFilial);
    EXPECT_EQ(v.MascaraContabil, QStringLiteral("9.9.99"));

    // A code or a name that does not exist leaves nothing logged.
    sessao->DefineFilial(QStringLiteral("07"));
    // Looking up 07 finds no row and removes branch 01 from the session and from the shared
    // values, without raising an error. Only a query that fails does that.
    EXPECT_FALSE(sessao->FilialDefinida());
    EXPECT_TRUE(ValoresLogin().FilialLogada.isEmpty());
    EXPECT_EQ(falha([&] { sessao->RetornaFilial(); }), QStringLiteral("Filial Logada não definida."));
    sessao->DefineUsuario(QStringLiteral("MARIA"));
    EXPECT_TRUE(ValoresLogin().UsuarioLogado.isEmpty());
    EXPECT_EQ(falha([&] { sessao->RetornaUsuario(); }), QStringLiteral("Usuário logado não definido."));

    TSessao::destruirInstancia();
    EXPECT_TRUE(ValoresLogin().DataMovimento.isEmpty());
    EXPECT_TRUE(ValoresLogin().MascaraContabil.isEmpty());
}

TEST_F(Sessao, FalhaAoCarregarTrazOMotivo)
{
    TSessao* sessao = TSessao::getInstancia();
    sessao->DefineUsuario(QStringLiteral("JOAO"));
    banco.executar(QStringLiteral("DROP TABLE CADUSUA"));
    const QString erro = falha([&] { sessao->DefineUsuario(QStringLiteral("JOAO")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha ao definir usuário logado.\r"))) << erro.toStdString();
    // The new user is loaded before the old one is let go, so an error in the query leaves JOAO
    // logged.
    EXPECT_EQ(sessao->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));  // the previous user stays

    sessao->DefineFilial(QStringLiteral("01"));
    banco.executar(QStringLiteral("DROP TABLE FILIAIS"));
    EXPECT_TRUE(falha([&] { sessao->DefineFilial(QStringLiteral("01")); })
                    .startsWith(QStringLiteral("Falha ao definir a filial logada.\r")));
    // A failed branch load does not keep the previous branch: 01 was in place, and afterwards none
    // is.
    EXPECT_FALSE(sessao->FilialDefinida());
}

TEST_F(Sessao, NiveisDeAcessoUmPorTelaSemDiferencaDeCaixa)
{
    TSessao* sessao = TSessao::getInstancia();
    sessao->DefineNivelAcesso(QStringLiteral("3"), QStringLiteral("FCADCLI"));
    sessao->DefineNivelAcesso(QStringLiteral("2"), QStringLiteral("FCST"));
    // Replaces FCADCLI=3 despite the lower case. The entry moves behind FCST and keeps an
    // upper-case name, giving FCST=2 and then FCADCLI=1.
    sessao->DefineNivelAcesso(QStringLiteral("1"), QStringLiteral("fcadcli"));
    // X, the empty text and 7 are not accepted as levels and become 0, but the three forms are
    // still listed.
    sessao->DefineNivelAcesso(QStringLiteral("X"), QStringLiteral("FPEDIDO"));
    sessao->DefineNivelAcesso(QString(), QStringLiteral("FNOTA"));
    sessao->DefineNivelAcesso(QStringLiteral("7"), QStringLiteral("FCAIXA"));
    TColNivelAcesso* niveis = sessao->RetornaNiveisAcesso();
    EXPECT_THAT(chaves(niveis), ElementsAre("FCST=2", "FCADCLI=1", "FPEDIDO=0", "FNOTA=0", "FCAIXA=0"));
    EXPECT_EQ(niveis->RetornaNivelAcesso(QStringLiteral("FCadCli")).GetNivel(), 1);
    // A form without an entry reads as level 0, the same as one stored with a bad level. The
    // lookup leaves the count at 5.
    EXPECT_EQ(niveis->RetornaNivelAcesso(QStringLiteral("FOUTRA")).GetNivel(), 0);
    EXPECT_EQ(niveis->Count(), 5);
    EXPECT_EQ(sessaoAtual::nivelAcesso(QStringLiteral("fcst")), 2);

    // Clearing returns to the state before login, where asking for the levels is an error and not
    // an empty collection.
    sessao->LimpaNiveisAcesso();
    EXPECT_EQ(falha([&] { sessao->RetornaNiveisAcesso(); }), QStringLiteral("Níveis de acesso do usuário não definidos."));
}

TEST_F(Sessao, MaquinaEDataDeMovimento)
{
    relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    TSessao* sessao = TSessao::getInstancia();
    // The first read settles the movement date: 09:00 on the 15th becomes midnight of the 15th and
    // is stored. Moving the clock to the 16th must not change it, or work that runs past midnight
    // would switch days.
    EXPECT_EQ(sessao->RetornaDataMovimento(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    relogio::fixar(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    EXPECT_EQ(sessao->RetornaDataMovimento(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));  // kept
    // The date was never defined by hand, yet the shared values have it, so the fallback reaches
    // them too.
    EXPECT_EQ(ValoresLogin().DataMovimento, QStringLiteral("15/03/2024"));

    const QString nome = sessao->RetornaNomeComputador();
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_EQ(sessaoAtual::nomeComputador(), nome);
}

}  // namespace
