// The CEST register and pick-list without their windows: the code kept as
// seven digits, the characters a description refuses, the description's
// limits, previous and next going round, and the two searches.
#include "core/conexao/conexao.h"
#include "registers/taxes/cadastro_cest_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cadastro_cest_bo_test {

namespace {

using BO = TCadastroCestBO;

// Runs on the application's shared connection; the fixture keeps a plain pointer and does not
// release it.
class CadastroCest : public TesteComBanco {
protected:
    void SetUp() override { conexao = TConexao::getInstancia()->GetConexao(); }
    // The fixed 5 in IDCESTJAVA marks rows that came from here, which later shows whether an
    // alteration kept a row's identity. Descriptions are read as UTF-8 because they have accents.
    void cests(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CODCEST (CODIGO, DESCRICAO, IDCESTJAVA) VALUES ('%1', '%2', 5)")
                               .arg(QLatin1String(codigo), QString::fromUtf8(descricao)));
    }
    // Accepts the null list of an empty search, giving no codes.
    static QStringList codigos(const std::unique_ptr<TColCodcest>& Lista)
    {
        QStringList r;
        if (Lista)
            for (const TCodcest* c : Lista->Itens())
                r << c->GetCodigo().trimmed();
        return r;
    }
    TSQLConnection* conexao = nullptr;
};

}  // namespace

// These rules are static functions, so no database or fixture is needed.
TEST(CadastroCestRegras, CodigoCaracteresEDescricao)
{
    // Blanks are trimmed, short codes get zeros on the left and long ones keep their last seven
    // characters: "123456789" becomes "3456789". Empty input gives seven zeros, not an empty code.
    for (const auto& [digitado, kept] : {std::pair{"1234", "0001234"}, {" 1234567 ", "1234567"},
                                         {"123456789", "3456789"}, {"", "0000000"}})
        EXPECT_EQ(BO::CodigoNormalizado(QLatin1String(digitado)), QLatin1String(kept)) << digitado;
    for (const QChar c : QStringLiteral("!\"#'(),:;@[]^_`{}~£ªº½¿ÆØßæøýþ") + QChar(0x0192)) {
        EXPECT_FALSE(BO::CaracterePermitido(c)) << QString(c).toStdString();
    }
    for (const QChar c : QStringLiteral("aZ09-./\\ çÇãÉ")) {
        EXPECT_TRUE(BO::CaracterePermitido(c)) << QString(c).toStdString();
    }
    EXPECT_EQ(BO::SemAspas(QStringLiteral("A\"B'C")), QStringLiteral("ABC"));
    EXPECT_EQ(BO::ConfereDescricao(QStringLiteral("   ")), QStringLiteral("Descrição do CEST não pode ficar vazio."));
    // The limit is inclusive: 500 characters pass with an empty message and 501 are refused.
    EXPECT_TRUE(BO::ConfereDescricao(QString(500, QLatin1Char('A'))).isEmpty());
    EXPECT_EQ(BO::ConfereDescricao(QString(501, QLatin1Char('A'))),
              QStringLiteral("Descrição do CEST não pode possuir mais de 500 caractéres."));
    EXPECT_TRUE(BO::CodigoValido(QStringLiteral("0100100")));
    EXPECT_FALSE(BO::CodigoValido(QStringLiteral("01.001")));
}

TEST_F(CadastroCest, NavegacaoPesquisasEGravacoes)
{
    // A dot sorts before the digits, so "01.0300" is the first code and "0100200" the last. That
    // makes the step after 0100200 the one that goes round.
    cests({{"0100100", "Peças para motores"}, {"0100200", "Pneus novos"}, {"01.0300", "Câmaras de ar"}});
    BO bo(conexao);
    // Round past either end.
    EXPECT_EQ(bo.Proximo(QStringLiteral("0100200"))->GetCodigo(), QStringLiteral("01.0300"));
    EXPECT_EQ(bo.Proximo(QStringLiteral("01.0300"))->GetCodigo(), QStringLiteral("0100100"));
    EXPECT_EQ(bo.Anterior(QStringLiteral("0100100"))->GetCodigo(), QStringLiteral("01.0300"));

    // The quotes and outer blanks are dropped and case is ignored before the descriptions are
    // searched.
    EXPECT_EQ(codigos(bo.PesquisaRegistro(QStringLiteral(" \"pneus\" "))), QStringList{"0100200"});
    EXPECT_EQ(codigos(bo.PesquisaRegistro(QString())), (QStringList{"01.0300", "0100100", "0100200"}));
    EXPECT_EQ(codigos(bo.PesquisaLista(QStringLiteral("PNEUS"))), QStringList{"0100200"});
    // The same search also takes part of a code, here the start of 0100200.
    EXPECT_EQ(codigos(bo.PesquisaLista(QStringLiteral("01002"))), QStringList{"0100200"});
    EXPECT_EQ(bo.PesquisaLista(QStringLiteral("nada")), nullptr);

    bo.Inclui(QStringLiteral("0100400"), QStringLiteral("Nova"));
    const auto nova = bo.Busca(QStringLiteral("0100400"));
    ASSERT_TRUE(nova);
    // A new row gets identity 0, unlike the 5 of the rows inserted by the fixture.
    EXPECT_EQ(nova->GetIdCESTJava(), 0);
    EXPECT_EQ(nova->GetVersion().date(), QDate(1899, 12, 30));
    // An alteration may move the row to another code, keeping its identity.
    auto velha = bo.Busca(QStringLiteral("0100100"));
    // The record read before still has the old code, which identifies the row, while the new code
    // and description come as arguments.
    bo.Altera(*velha, QStringLiteral("0100101"), QStringLiteral("Peças"));
    EXPECT_EQ(bo.Busca(QStringLiteral("0100100")), nullptr);
    // Still 5: the row was moved, not deleted and inserted anew.
    EXPECT_EQ(bo.Busca(QStringLiteral("0100101"))->GetIdCESTJava(), 5);
    bo.Exclui(QStringLiteral("0100400"));
    EXPECT_EQ(bo.Busca(QStringLiteral("0100400")), nullptr);
}

}  // namespace teste_registers_taxes_cadastro_cest_bo_test
