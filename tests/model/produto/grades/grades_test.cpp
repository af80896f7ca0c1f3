#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/grades/subgrade_apelido_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_grades_grades_test {

namespace {

using namespace grades;

class Grades : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }

    void prodgrade(const char* prod, const char* grade, const char* barra, const char* ativa, double preco = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, ATIVA, PRECOGRADE) "
                                      "VALUES ('%1', '%2', '%3', '%4', %5)")
                           .arg(QLatin1String(prod), QLatin1String(grade), QLatin1String(barra), QLatin1String(ativa))
                           .arg(preco));
    }
    void grade(const char* cod, const char* descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('%1', '%2')")
                           .arg(QLatin1String(cod), QLatin1String(descricao)));
    }
    static QStringList codigos(const TColGrade& Lista)
    {
        QStringList c;
        for (const TGrade* g : Lista.Itens())
            c << g->GetCodgrade();
        c.sort();
        return c;
    }

    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(Grades, LinhaDeProdgradeLidaPorChaveEPorCodigoDeBarras)
{
    banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, CODGRADEBAIXAR, "
                                  "ATIVA, IDPRODGRADEECOM, ECOMMERCE) "
                                  "VALUES ('000001', '0102', '7890001', 12.5, '0202', 'S', 44, 1)"));
    prodgrade("000002", "0102", "7890002", "N");
    TProdgradeDaoImpl dao(conexao.get());

    const auto linha = dao.RetornaGrade(QStringLiteral("000001"), QStringLiteral("0102"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->GetCodprod(), QStringLiteral("000001"));
    EXPECT_EQ(linha->GetCodgrade(), QStringLiteral("0102"));
    EXPECT_EQ(linha->GetCodbarra(), QStringLiteral("7890001"));
    EXPECT_DOUBLE_EQ(linha->GetPrecograde(), 12.5);
    EXPECT_EQ(linha->GetCodgradebaixar(), QStringLiteral("0202"));
    EXPECT_EQ(linha->GetAtiva(), QStringLiteral("S"));
    EXPECT_EQ(linha->GetIdprodgradeecom(), 44);
    EXPECT_EQ(linha->GetEcommerce(), 1);
    EXPECT_EQ(dao.RetornaGrade(QStringLiteral("000001"), QStringLiteral("0202")), nullptr);

    // A barcode is found whichever product carries it.
    const auto outro = dao.RetornaGradePorCodBarra(QStringLiteral("7890002"));
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(outro->GetCodprod(), QStringLiteral("000002"));
    EXPECT_EQ(dao.RetornaGradePorCodBarra(QStringLiteral("999")), nullptr);
}

TEST_F(Grades, ListaDeProdgradePorFiltro)
{
    prodgrade("000001", "0101", "1", "S");
    prodgrade("000001", "0102", "2", "N");
    prodgrade("000002", "0101", "3", "S");
    TProdgradeDaoImpl dao(conexao.get());

    for (const TCondicaoSQL& vazio : {TCondicaoSQL(), TCondicaoSQL(QStringLiteral("   "))}) {
        const auto todas = dao.RetornaGrades(vazio);
        ASSERT_NE(todas, nullptr);
        EXPECT_EQ(todas->Count(), 3);
    }
    const auto ativas = dao.RetornaGrades(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND ATIVA = 'S'"),
                                                       {{QStringLiteral("CODPROD"), QStringLiteral("000001")}}));
    ASSERT_NE(ativas, nullptr);
    ASSERT_EQ(ativas->Count(), 1);
    EXPECT_EQ(ativas->GetItem(0)->GetCodgrade(), QStringLiteral("0101"));
    EXPECT_EQ(dao.RetornaGrades(TCondicaoSQL(QStringLiteral("CODPROD = '999999'"))), nullptr);
}

TEST_F(Grades, GradesPorCodigoEPorProduto)
{
    banco.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO, CODGRUPO, CODSUBGRUPO, DESCGRADECOMPLETA, "
                                  "VERSION, COD_GRADE_JAVA, IDGRADEECOM) "
                                  "VALUES ('0102', 'P AZUL', '001', '002', 'PEQUENO AZUL', '2024-03-05 10:20:30', "
                                  "'J-0102', 9)"));
    grade("0202", "M AZUL");
    grade("0303", "G VERDE");
    prodgrade("000001", "0102", "1", "S");
    prodgrade("000001", "0202", "2", "S");
    prodgrade("000001", "0303", "3", "N");
    prodgrade("000002", "0303", "4", "N");
    TGradeDaoImpl dao(conexao.get());

    const auto g = dao.RetornarPorCodigo(QStringLiteral("0102"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetDescricao(), QStringLiteral("P AZUL"));
    EXPECT_EQ(g->GetCodgrupo(), QStringLiteral("001"));
    EXPECT_EQ(g->GetCodsubgrupo(), QStringLiteral("002"));
    EXPECT_EQ(g->GetDescgradecompleta(), QStringLiteral("PEQUENO AZUL"));
    EXPECT_EQ(g->GetVersion(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    EXPECT_EQ(g->GetCod_grade_java(), QStringLiteral("J-0102"));
    EXPECT_EQ(g->GetIdgradeecom(), 9);
    EXPECT_EQ(dao.RetornarPorCodigo(QStringLiteral("9999")), nullptr);

    const auto ativas = dao.ListarPorProduto(QStringLiteral("000001"));
    ASSERT_NE(ativas, nullptr);
    EXPECT_EQ(codigos(*ativas), (QStringList{"0102", "0202"}));
    EXPECT_EQ(dao.ListarPorProduto(QStringLiteral("000002")), nullptr);  // only inactive grades

    QString descricao = QStringLiteral("lixo");
    dao.RetornarDescricao(QStringLiteral("0202"), descricao);
    EXPECT_EQ(descricao, QStringLiteral("M AZUL"));
    dao.RetornarDescricao(QStringLiteral("9999"), descricao);
    EXPECT_TRUE(descricao.isEmpty());
}

TEST_F(Grades, FalhaDaLeituraPorCodigoNomeiaATabela)
{
    banco.executar(QStringLiteral("DROP TABLE GRADE"));
    try {
        TGradeDaoImpl(conexao.get()).RetornarPorCodigo(QStringLiteral("0102"));
        FAIL() << "sem falha";
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível retornar o registro da tabela GRADE. ")))
            << e.Message().toStdString();
    }
}

TEST_F(Grades, ApelidoDaSubgradeSubstituidoAoGravarDeNovo)
{
    TSubgrade_apelidoDao dao(conexao.get());
    EXPECT_EQ(dao.RetornaApelido(QStringLiteral("01")), nullptr);

    TSubgrade_apelido apelido;
    apelido.SetCodsubgrade(QStringLiteral("01"));
    apelido.SetApelido(QStringLiteral("Pequeno"));
    EXPECT_TRUE(dao.Gravar(apelido));
    apelido.SetApelido(QStringLiteral("Tamanho P"));
    EXPECT_TRUE(dao.Gravar(apelido));

    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM SUBGRADE_APELIDO")).toInt(), 1);
    const auto lido = dao.RetornaApelido(QStringLiteral("01"));
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->GetApelido(), QStringLiteral("Tamanho P"));

    apelido.SetApelido(QString(60, QLatin1Char('x')));  // wider than the column
    try {
        dao.Gravar(apelido);
        FAIL() << "sem falha";
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TSubgrade_apelidoDao.\rMotivo: ")))
            << e.Message().toStdString();
    }
}

}  // namespace

TEST_F(Grades, DescricaoDaGradeECodigoDeBarrasDoProdutoNaGrade)
{
    grade("0102", " AZUL P ");
    prodgrade("000123", "0102", " 7891234567895 ", "S");
    TGradeDaoImpl grades(conexao.get());
    EXPECT_EQ(grades.RetornaDescricaoGrade(QStringLiteral("0102")), QStringLiteral("AZUL P"));
    EXPECT_EQ(grades.RetornaDescricaoGrade(QStringLiteral("0103")), QString());
    TProdgradeDaoImpl prodgrades(conexao.get());
    EXPECT_EQ(prodgrades.RetornaCodigoBarra(QStringLiteral("000123"), QStringLiteral("0102")),
              QStringLiteral("7891234567895"));
    EXPECT_EQ(prodgrades.RetornaCodigoBarra(QStringLiteral("000124"), QStringLiteral("0102")), QString());
}

}  // namespace teste_model_produto_grades_grades_test
