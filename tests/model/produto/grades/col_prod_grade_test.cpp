// A product's grades with the grade of its derived product to write off:
// loading, a new code, writing back, and the descriptions of a grade.
#include "core/db/sql_connection.h"
#include "model/produto/grades/col_prod_grade.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_grades_col_prod_grade_test {

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class ColProdGrade : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000010', 'CAMISA', 3)"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000011', 'CALCA', 1)"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000012', 'MEIA', 0)"_s);
        banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
        banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0003', 'UNICO')"_s);
        for (const char* linha : {"('000010', '0110', '0110')", "('000010', '0120', NULL)", "('000010', '0130', '')",
                                  "('000010', '0140', '0001')", "('000011', '0003', NULL)"})
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES "_s
                           + QString::fromLatin1(linha));
    }
    QStringList pares(const TColProdGrade& Lista) const
    {
        QStringList r;
        for (const TProdGrade& g : Lista)
            r << g.CodProd + u"/"_s + g.CodGrade + u">"_s + g.CodGradeBaixar;
        return r;
    }
};

}  // namespace

TEST_F(ColProdGrade, LoadsTheGradesWithAGradeToWriteOffOrAll)
{
    TColProdGrade lista(cn.get());
    lista.Carrega(u"000010"_s, true);
    EXPECT_THAT(pares(lista), ElementsAre(u"000010/0110>0110"_s, u"000010/0140>0001"_s));
    lista.Limpa();
    lista.Carrega(u"000010"_s, false);
    EXPECT_EQ(lista.Count(), 4);
}

TEST_F(ColProdGrade, ANewCodeIsWrittenForEveryListedGrade)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000099', '0110')"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000099', '0140')"_s);
    TColProdGrade lista(cn.get());
    lista.Adiciona({{}, u"0110"_s, {}, u"0220"_s});
    lista.Adiciona({{}, u"0140"_s, {}, u"0003"_s});
    lista.DefineCodProd(u"000099"_s);
    lista.GravaTodas();
    EXPECT_EQ(banco.valor(u"SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = '000099' AND CODGRADE = '0110'"_s)
                  .toString(),
              u"0220"_s);
    EXPECT_EQ(banco.valor(u"SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = '000099' AND CODGRADE = '0140'"_s)
                  .toString(),
              u"0003"_s);
    // another product's grade of the same code is left alone
    EXPECT_EQ(banco.valor(u"SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = '000010' AND CODGRADE = '0110'"_s)
                  .toString(),
              u"0110"_s);
}

TEST_F(ColProdGrade, DescribesAProductsGrade)
{
    struct Caso {
        const char16_t* produto;
        const char16_t* grade;
        QString descricao;
    };
    for (const Caso& c : {Caso{u"000012", u"0110", u"GRADE PADRÃO"_s}, Caso{u"000010", u"0000", u"GRADE PADRÃO"_s},
                          Caso{u"000010", u"0110", u"P Azul"_s}, Caso{u"000010", u"0199", QString()},
                          Caso{u"000011", u"0003", u"UNICO"_s}})
        EXPECT_EQ(TProdGrade::RetornaDescricaoGradeProduto(cn.get(), QString::fromUtf16(c.produto),
                                                           QString::fromUtf16(c.grade)),
                  c.descricao)
            << QString::fromUtf16(c.produto).toStdString() << " " << QString::fromUtf16(c.grade).toStdString();
    EXPECT_EQ(TProdGrade::RetornaDescricaoGrade(cn.get(), u"0110"_s, 3), u"P Azul"_s);
    EXPECT_EQ(TProdGrade::RetornaDescricaoGrade(cn.get(), u"0003"_s, 1), u"UNICO"_s);
}

}  // namespace teste_model_produto_grades_col_prod_grade_test
