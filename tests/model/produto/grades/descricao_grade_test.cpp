// The description of a product item's grid by the product's grid type,
// over a real database.
#include "core/db/sql_connection.h"
#include "model/produto/grades/descricao_grade.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_grades_descricao_grade_test {

namespace {

class DescricaoGrade : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0102', 'AZUL M')");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 2)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'VERDE', 2)");
        cn = banco.novaConexao();
    }
    QString descricao(const char* CodGrade, int Tipo)
    {
        QString d = QStringLiteral("lixo");
        PRetornaDescricaoGrade(QString::fromLatin1(CodGrade), Tipo, cn.get(), d);
        return d;
    }
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(DescricaoGrade, PorTipoDeGrade)
{
    EXPECT_EQ(descricao("0102", 2), QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(descricao("0102", 1), QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(descricao("0102", 3), QStringLiteral("AZUL M"));
    EXPECT_EQ(descricao("0000", 4), QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(descricao("0909", 4), QString());
    EXPECT_EQ(descricao("0102", 5), QStringLiteral("AZUL M"));   // first sub-grid of division 1: first
    EXPECT_EQ(descricao("0301", 5), QStringLiteral("AZUL VERDE"));  // first of division 2: the second leads
}

}  // namespace

}  // namespace teste_model_produto_grades_descricao_grade_test
