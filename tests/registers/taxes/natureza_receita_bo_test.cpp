// The revenue natures without their windows: the code saved whole with the
// ID the table draws, the search by each field, the classification that
// keeps a nature, and how a nature is laid out in the listing.
#include "core/conexao/conexao.h"
#include "registers/taxes/natureza_receita_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_natureza_receita_bo_test {

namespace {

using BO = TNaturezaReceitaBO;

class NaturezaReceita : public TesteComBanco {
protected:
    void SetUp() override { conexao = TConexao::getInstancia()->GetConexao(); }
    static QStringList ids(const QList<TNatReceita>& Lista)
    {
        QStringList r;
        for (const TNatReceita& n : Lista)
            r << QString::number(n.Id);
        return r;
    }
    TSQLConnection* conexao = nullptr;
};

}  // namespace

TEST_F(NaturezaReceita, GravaCodigoCompletoComIdDoGeradorEPesquisa)
{
    BO bo(conexao);
    bo.Inclui({0, QStringLiteral("7"), QStringLiteral("VENDA DE LIVROS"), QStringLiteral("TABELA 4.3.10")});
    bo.Inclui({0, QStringLiteral("102"), QStringLiteral("D'AGUA MINERAL\nEM GARRAFAS"), QStringLiteral("TABELA 4.3.13")});
    bo.Inclui({0, QStringLiteral("7"), QStringLiteral("OUTRA"), QString()});
    const auto primeira = bo.Retorna(1);
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->CodReceita, QStringLiteral("007"));
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_NATRECEITA_ID, 0) FROM RDB$DATABASE").toInt(), 3);

    bo.Altera({3, QStringLiteral("9"), QStringLiteral("ALTERADA"), QStringLiteral("T")});
    EXPECT_EQ(bo.Retorna(3)->CodReceita, QStringLiteral("009"));

    EXPECT_EQ(ids(bo.Pesquisa({}, {}, {})), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ids(bo.Pesquisa(QStringLiteral("2"), {}, {})), QStringList{"2"});
    EXPECT_EQ(ids(bo.Pesquisa({}, QStringLiteral("7"), {})), QStringList{"1"});
    // An apostrophe is searched like any other text.
    EXPECT_EQ(ids(bo.Pesquisa({}, {}, QStringLiteral("D'AGUA"))), QStringList{"2"});
    EXPECT_TRUE(bo.Pesquisa({}, {}, QStringLiteral("NADA")).isEmpty());

    EXPECT_EQ(bo.ProximoId(1), 2);
    EXPECT_EQ(bo.ProximoId(3), std::nullopt);
    EXPECT_EQ(bo.AnteriorId(1), std::nullopt);

    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNATRECEITA) VALUES ('0001', '007')");
    EXPECT_TRUE(bo.EmUso(QStringLiteral("007")));
    EXPECT_FALSE(bo.EmUso(QStringLiteral("102")));
    bo.Exclui(2);
    EXPECT_EQ(ids(bo.Lista()), (QStringList{"1", "3"}));
}

TEST_F(NaturezaReceita, LinhasDaListagem)
{
    const auto texto = [](const QList<BO::TLinhaListagem>& Linhas) {
        QStringList r;
        for (const auto& l : Linhas)
            r << l.Id + QLatin1Char('|') + l.Natureza + QLatin1Char('|') + l.Descricao + QLatin1Char('|') + l.Tabela;
        return r;
    };
    // A 70-character table in slices of 29, 29 and 12 beside a short text.
    const QString tabela = QString(29, QLatin1Char('A')) + QString(29, QLatin1Char('B')) + QString(12, QLatin1Char('C'));
    EXPECT_EQ(texto(BO::LinhasListagem({5, QStringLiteral("007"), QStringLiteral("LIVROS"), tabela})),
              (QStringList{"5|007|LIVROS|" + QString(29, QLatin1Char('A')), "|||" + QString(29, QLatin1Char('B')),
                           "|||" + QString(12, QLatin1Char('C'))}));
    // Three short lines print as three; a line longer than 39 breaks at 39.
    EXPECT_EQ(texto(BO::LinhasListagem({6, QStringLiteral("102"), QStringLiteral("UM\r\nDOIS\nTRES"), QStringLiteral("T")})),
              (QStringList{"6|102|UM|T", "||DOIS|", "||TRES|"}));
    const QString longa = QString(39, QLatin1Char('X')) + QStringLiteral("YZ");
    EXPECT_EQ(texto(BO::LinhasListagem({7, QStringLiteral("103"), longa, QString()})),
              (QStringList{"7|103|" + QString(39, QLatin1Char('X')) + "|", "||YZ|"}));
    EXPECT_EQ(texto(BO::LinhasListagem({8, QStringLiteral("104"), QString(), QString()})), QStringList{"8|104||"});
}

}  // namespace teste_registers_taxes_natureza_receita_bo_test
