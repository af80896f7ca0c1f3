/*
 * Checks reading subgrades by code and by division, and composing the description of a
 * four-character grade from two of them. Every case starts from the same three rows, one code
 * being present in both divisions. That overlap is what shows whether a lookup respects the
 * division.
 */
#include "refdata/grades/subgrade_dao.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_refdata_grades_subgrade_dao_test {

namespace {

using grades::TSubgradeDaoImpl;

class Subgrades : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Division 1 holds the sizes, division 2 the colours; "02" exists in
        // both.
        banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO, "
                                      "DESCSUBGRADECOMPLETA, IDSUBGRADEECOM) VALUES ('01', 'P', 1, 'PEQUENO', 7)"));
        banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) "
                                      "VALUES ('02', 'M', 1)"));
        banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) "
                                      "VALUES ('02', 'AZUL', 2)"));
        conexao = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(Subgrades, BuscaPorCodigoEPorDivisao)
{
    TSubgradeDaoImpl dao(conexao.get());
    // Code 01 occurs in one division only, so a search by code alone has a single possible answer.
    const auto p = dao.Busca(QStringLiteral("01"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetDescsubgrade(), QStringLiteral("P"));
    EXPECT_EQ(p->GetTipodivisao(), 1);
    EXPECT_EQ(p->GetDescsubgradecompleta(), QStringLiteral("PEQUENO"));
    EXPECT_EQ(p->GetIdsubgradeecom(), 7);
    EXPECT_EQ(dao.Busca(QStringLiteral("99")), nullptr);

    const auto azul = dao.BuscaPorDivisao(QStringLiteral("02"), 2);
    ASSERT_NE(azul, nullptr);
    EXPECT_EQ(azul->GetDescsubgrade(), QStringLiteral("AZUL"));
    EXPECT_EQ(dao.BuscaPorDivisao(QStringLiteral("01"), 2), nullptr);  // "01" is a size only
}

TEST_F(Subgrades, DescricaoCompletaDaGrade)
{
    TSubgradeDaoImpl dao(conexao.get());
    // The first two characters are looked up as a size and the next two as a colour. In 0202 the
    // same code therefore gives M first and AZUL second. A half that is not found is left out
    // without a stray space, and when neither is found the whole text is empty, without even the
    // code.
    const struct {
        const char* grade;
        const char* esperado;
    } casos[] = {
        {"0102", "0102 - P AZUL"},
        {"0202", "0202 - M AZUL"},
        {"0199", "0199 - P"},  // no colour 99: the size alone
        {"9902", "9902 - AZUL"},
        {"01", "01 - P"},      // a short code uses what it has
        {"", ""},
        {"9999", ""},
    };
    for (const auto& c : casos) {
        // Junk in the output exposes a call that returns without writing, which matters for the
        // two cases expecting an empty text.
        QString texto = QStringLiteral("lixo");
        dao.DescricaoCompleta(QString::fromLatin1(c.grade), texto);
        EXPECT_EQ(texto, QString::fromLatin1(c.esperado)) << c.grade;
    }
}

}  // namespace

}  // namespace teste_refdata_grades_subgrade_dao_test
