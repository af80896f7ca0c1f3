/*
 * Drives the session singleton TSessao through login, movement date, access levels, system code
 * and installation data, on a test database. The Define calls change the session and, with it,
 * what ValoresLogin and the sessaoAtual functions report, so the tests look at both sides after a
 * change. The instance outlives a test, so the fixture destroys it before and after each one.
 * Getters for the branch, the user and the access levels fail with a message as long as nothing is
 * defined.
 */
#include "access/sessao/sessao.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

namespace teste_access_sessao_sessao_test {

using ::testing::ElementsAre;

namespace {

class Sessao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // An instance left by an earlier test would bring its login into this one, and the tests
        // count on starting with nobody logged.
        TSessao::destruirInstancia();
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', CGC = '12345678000195' "
                                      "WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'João da Silva')"));
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        // A null date-time replaces the instant a test may have fixed, so that instant does not
        // reach the next test.
        relogio::fixar(QDateTime());
    }

    // Turns the levels into texts such as FCST=2, in collection order, so a single ElementsAre
    // checks form names, levels and positions together.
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
    EXPECT_EQ(falha([&] { sessao->RetornaFilial(); }), QStringLiteral("Filial Logada não definida."));
    EXPECT_EQ(falha([&] { sessao->RetornaUsuario(); }), QStringLiteral("Usuário logado não definido."));
    EXPECT_EQ(falha([&] { sessao->RetornaNiveisAcesso(); }), QStringLiteral("Níveis de acesso do usuário não definidos."));
    // The shared routines hear the same through their interface.
    EXPECT_EQ(falha([] { sessaoAtual::codigoFilial(); }), QStringLiteral("Filial Logada não definida."));
    EXPECT_EQ(falha([] { sessaoAtual::nomeUsuario(); }), QStringLiteral("Usuário logado não definido."));
    EXPECT_EQ(falha([] { sessaoAtual::nivelAcesso(QStringLiteral("FCST")); }),
              QStringLiteral("Níveis de acesso do usuário não definidos."));

    TSessao::destruirInstancia();
    // Destroying the session also takes it out of the registry. The shared routines then answer
    // with the same message as for a session without a branch, instead of reaching a deleted
    // object.
    EXPECT_EQ(Registro<ISessaoAtual>::atual(), nullptr);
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
    // The session takes a QDateTime, but the shared values keep the day as dd/MM/yyyy text.
    EXPECT_EQ(v.DataMovimento, QStringLiteral("15/03/2024"));
    EXPECT_TRUE(v.ContasPorFilial);
    EXPECT_EQ(v.MascaraContabil, QStringLiteral("9.9.99"));

    // A code or a name that does not exist leaves nothing logged.
    sessao->DefineFilial(QStringLiteral("07"));
    EXPECT_FALSE(sessao->FilialDefinida());
    EXPECT_TRUE(ValoresLogin().FilialLogada.isEmpty());
    EXPECT_EQ(falha([&] { sessao->RetornaFilial(); }), QStringLiteral("Filial Logada não definida."));
    sessao->DefineUsuario(QStringLiteral("MARIA"));
    EXPECT_TRUE(ValoresLogin().UsuarioLogado.isEmpty());
    EXPECT_EQ(falha([&] { sessao->RetornaUsuario(); }), QStringLiteral("Usuário logado não definido."));

    // Destruction also empties the shared values, so a later session does not start with the date
    // and mask of this one.
    TSessao::destruirInstancia();
    EXPECT_TRUE(ValoresLogin().DataMovimento.isEmpty());
    EXPECT_TRUE(ValoresLogin().MascaraContabil.isEmpty());
}

TEST_F(Sessao, FalhaAoCarregarTrazOMotivo)
{
    TSessao* sessao = TSessao::getInstancia();
    sessao->DefineUsuario(QStringLiteral("JOAO"));
    // The first DefineUsuario succeeded, so dropping the table makes only the reload fail and
    // shows what happens to a user already in place.
    banco.executar(QStringLiteral("DROP TABLE CADUSUA"));
    const QString erro = falha([&] { sessao->DefineUsuario(QStringLiteral("JOAO")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha ao definir usuário logado.\r"))) << erro.toStdString();
    EXPECT_EQ(sessao->RetornaUsuario()->GetUsuario(), QStringLiteral("JOAO"));  // the previous user stays

    sessao->DefineFilial(QStringLiteral("01"));
    banco.executar(QStringLiteral("DROP TABLE FILIAIS"));
    EXPECT_TRUE(falha([&] { sessao->DefineFilial(QStringLiteral("01")); })
                    .startsWith(QStringLiteral("Falha ao definir a filial logada.\r")));
    // The branch behaves unlike the user above: branch 01 was loaded, yet the failed reload leaves
    // no branch defined.
    EXPECT_FALSE(sessao->FilialDefinida());
}

TEST_F(Sessao, NiveisDeAcessoUmPorTelaSemDiferencaDeCaixa)
{
    TSessao* sessao = TSessao::getInstancia();
    sessao->DefineNivelAcesso(QStringLiteral("3"), QStringLiteral("FCADCLI"));
    sessao->DefineNivelAcesso(QStringLiteral("2"), QStringLiteral("FCST"));
    // The same form in another case replaces the entry instead of adding one. The old FCADCLI=3
    // goes away and the new level joins at the end under the upper-case name, which is why FCST=2
    // comes first in the expected list.
    sessao->DefineNivelAcesso(QStringLiteral("1"), QStringLiteral("fcadcli"));
    // A level that is not a number, an empty one and the out-of-range 7 are all stored as 0. The
    // form still gets its entry.
    sessao->DefineNivelAcesso(QStringLiteral("X"), QStringLiteral("FPEDIDO"));
    sessao->DefineNivelAcesso(QString(), QStringLiteral("FNOTA"));
    sessao->DefineNivelAcesso(QStringLiteral("7"), QStringLiteral("FCAIXA"));
    // FCADCLIE begins with FCADCLI, so it checks that names are compared whole: it must neither
    // replace the FCADCLI entry nor be taken for it.
    sessao->DefineNivelAcesso(QStringLiteral("4"), QStringLiteral("FCADCLIE"));
    TColNivelAcesso* niveis = sessao->RetornaNiveisAcesso();
    EXPECT_THAT(chaves(niveis),
                ElementsAre("FCST=2", "FCADCLI=1", "FPEDIDO=0", "FNOTA=0", "FCAIXA=0", "FCADCLIE=4"));
    EXPECT_EQ(niveis->RetornaNivelAcesso(QStringLiteral("FCadCli")).GetNivel(), 1);
    // An unknown form answers with level 0, and the count of 6 below shows that asking for it adds
    // no entry.
    EXPECT_EQ(niveis->RetornaNivelAcesso(QStringLiteral("FOUTRA")).GetNivel(), 0);
    EXPECT_EQ(niveis->Count(), 6);
    EXPECT_EQ(sessaoAtual::nivelAcesso(QStringLiteral("fcst")), 2);

    sessao->LimpaNiveisAcesso();
    EXPECT_EQ(falha([&] { sessao->RetornaNiveisAcesso(); }), QStringLiteral("Níveis de acesso do usuário não definidos."));
}

TEST_F(Sessao, MaquinaEDataDeMovimento)
{
    relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    TSessao* sessao = TSessao::getInstancia();
    // With no date defined, the first read takes the day of the clock, drops the 09:00 and stores
    // the result. The clock then moves one day on to show that later reads use the stored day.
    EXPECT_EQ(sessao->RetornaDataMovimento(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    relogio::fixar(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    EXPECT_EQ(sessao->RetornaDataMovimento(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));  // kept
    EXPECT_EQ(ValoresLogin().DataMovimento, QStringLiteral("15/03/2024"));

    const QString nome = sessao->RetornaNomeComputador();
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_EQ(sessaoAtual::nomeComputador(), nome);
}

TEST_F(Sessao, SistemaPorCodigo)
{
    TSessao* sessao = TSessao::getInstancia();
    EXPECT_EQ(sessao->RetornaSistema(), TSistema::KWA);
    struct Caso {
        const char* codigo;
        int valor;
        const char* volta;
        bool temNome;
    };
    // Codes are matched with their case: KWF gives 17, but kwf falls to 20 with no code, as the
    // empty text does. The code read back can differ from the one given, as KXQ returns KXG, or be
    // empty although the value is specific, as with KWJ and 22. KXE has a code but no name, so the
    // two are checked apart.
    for (const Caso& c : {Caso{"KWF", 17, "KWF", true}, Caso{"kwf", 20, "", false}, Caso{"KXQ", 9, "KXG", true},
                          Caso{"KWJ", 22, "", false}, Caso{"KXE", 26, "KXE", false}, Caso{"KWH", 28, "KWH", true},
                          Caso{"", 20, "", false}}) {
        sessao->DefineSistema(QString::fromLatin1(c.codigo));
        // Comparing the enum as a number also pins the numeric values of its members, so
        // reordering them would break this test.
        EXPECT_EQ(static_cast<int>(sessao->RetornaSistema()), c.valor) << c.codigo;
        EXPECT_EQ(sessao->RetornaCodigoSistema(), QLatin1String(c.volta)) << c.codigo;
        EXPECT_EQ(ValoresLogin().CodigoSistema, QLatin1String(c.volta)) << c.codigo;
        EXPECT_EQ(!sessao->RetornaNomeSistema().isEmpty(), c.temNome) << c.codigo;
    }
    sessao->DefineSistema(QStringLiteral("KWF"));
    EXPECT_EQ(sessao->RetornaNomeSistema(), QStringLiteral("Trevalon"));
}

TEST_F(Sessao, DadosDaInstalacaoNosValoresDasRotinas)
{
    TSessao* sessao = TSessao::getInstancia();
    EXPECT_TRUE(sessao->RetornaDescricaoSessao().isEmpty());
    // The branch collection stays null until DefineColecaoFiliais loads it; DefineFilial alone is
    // not what fills it here.
    EXPECT_EQ(sessao->Filiais(), nullptr);
    sessao->DefineEmpresa(QStringLiteral("COMERCIAL SILVA"));
    sessao->DefineVersao(QStringLiteral("3.2.1"));
    sessao->DefineCodigoCliente(QStringLiteral("1234"));
    // The rows are prepared first because DefineFilial and DefineColecaoFiliais read them below.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SC' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA NORTE')"));
    sessao->DefineFilial(QStringLiteral("01"));
    sessao->DefineColecaoFiliais();

    EXPECT_EQ(sessao->RetornaDescricaoSessao(), QStringLiteral("COMERCIAL SILVA/01-LOJA CENTRO"));
    ASSERT_NE(sessao->Filiais(), nullptr);
    ASSERT_EQ(sessao->Filiais()->Count(), 2);
    EXPECT_EQ(sessao->Filiais()->GetItem(1)->GetNomeempresa(), QStringLiteral("LOJA NORTE"));
    EXPECT_EQ(sessao->Versao(), QStringLiteral("3.2.1"));
    // A reference, not a copy: the same v is read again after the branch switch and has to show
    // the new branch.
    const TValoresLogin& v = ValoresLogin();
    EXPECT_EQ(v.Empresa, QStringLiteral("COMERCIAL SILVA"));
    EXPECT_EQ(v.Versao, QStringLiteral("3.2.1"));
    EXPECT_EQ(v.CodCliente, QStringLiteral("1234"));
    EXPECT_EQ(v.NomeFilial, QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(v.EstadoFilial, QStringLiteral("SC"));

    // A branch switch moves both.
    sessao->DefineFilial(QStringLiteral("02"));
    EXPECT_EQ(v.NomeFilial, QStringLiteral("LOJA NORTE"));
    // Branch 02 was inserted without a state, so the SC of branch 01 must be wiped and not left
    // over.
    EXPECT_TRUE(v.EstadoFilial.isEmpty());
    EXPECT_EQ(sessao->RetornaDescricaoSessao(), QStringLiteral("COMERCIAL SILVA/02-LOJA NORTE"));
}

TEST_F(Sessao, IdentificadorDaSessaoEDataDoServidor)
{
    TSessao* sessao = TSessao::getInstancia();
    const QString id = sessao->RetornaIdSessao();
    EXPECT_EQ(id.size(), 30);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Za-z]{30}$")).match(id).hasMatch()) << id.toStdString();
    // The identifier is made once and kept, so a second call gives the same 30 characters.
    EXPECT_EQ(sessao->RetornaIdSessao(), id);
    // No movement date was defined, and this getter does not fall back to the day of the clock as
    // RetornaDataMovimento does; it gives 1899.
    EXPECT_EQ(sessao->RetornaAnoMovimento(), 1899);
    // The value depends on the moment of the call, so only its validity can be checked.
    EXPECT_TRUE(TSessao::RetornaDataHoraServidor().isValid());
}

}  // namespace

}  // namespace teste_access_sessao_sessao_test
