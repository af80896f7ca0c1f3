#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QFontMetrics>
#include <gmock/gmock.h>

namespace teste_core_interface_pesquisa_screens_grade_pesquisa_test {

using ::testing::ElementsAre;

namespace {

class GradePesquisa : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral(
            "INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES ('COMBOPRODUTO', 'codprod#DESCRICAO#CODGRUPO#PRECO#DT_CADASTRO#CAMPOLIVRE2#', 2)"));
        banco.executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, DT_CADASTRO, CAMPOLIVRE2) VALUES ('000001', 'PARAFUSO', 1234.5, '2024-03-01', 'AZUL')"));
        cn = banco.novaConexao();
        TabelaPesquisa() = QStringLiteral("comboproduto");
    }
    void TearDown() override { TabelaPesquisa().clear(); }

    QStringList titulos(const TGradePesquisa& g)
    {
        QStringList t;
        for (int i = 0; i < g.QuantidadeColunas(); ++i)
            t << g.TituloColuna(i);
        return t;
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(GradePesquisa, ColunasMascarasDatasETitulosLivres)
{
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT CODPROD, DESCRICAO, CODGRUPO, PRECO, DT_CADASTRO, CAMPOLIVRE2 FROM PRODUTO");
    TClientDataSet ds;
    PCopiaQueryDataSet(q, ds);
    TGradePesquisa grade;
    grade.DefinirDataSet(&ds);

    PMontaColunasPesquisaDbx(cn.get(), &grade);
    EXPECT_THAT(titulos(grade), ElementsAre(QStringLiteral("PROD"), QStringLiteral("DESCRICAO"), QStringLiteral("CODGRUPO"),
                                            QStringLiteral("GRUPO"), QStringLiteral("PRECO"), QStringLiteral("DT_CADASTRO"),
                                            QStringLiteral("CAMPOLIVRE2")));
    EXPECT_EQ(grade.model()->rowCount(), 1);
    EXPECT_EQ(grade.TextoCelula(0, 1), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(grade.TextoCelula(0, 3), QString()) << "a column the result lacks stays blank";

    PDecimaisCamposPesquisa(cn.get(), ds);
    EXPECT_EQ(grade.TextoCelula(0, 4), QStringLiteral("1234,50"));
    PDecimaisColunasGrid(&grade, 0);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PRECO")).EditMask, QStringLiteral("##0."));
    EXPECT_EQ(grade.TextoCelula(0, 4), QStringLiteral("1235"));
    EXPECT_TRUE(grade.Coluna(4).Alinhamento & Qt::AlignRight);

    PLarguraColunasData(&grade);
    EXPECT_EQ(grade.Coluna(5).Largura, QFontMetrics(grade.font()).horizontalAdvance(QStringLiteral(" 99/99/9999 ")));
    EXPECT_EQ(grade.Coluna(1).Largura, 80);

    PTitulosCamposLivres(&grade, {{QStringLiteral("CAMPOLIVREPROD2"), QStringLiteral("Cor")}}, QStringLiteral("Prod"));
    EXPECT_EQ(grade.TituloColuna(6), QStringLiteral("Cor"));
    EXPECT_THROW(PTitulosCamposLivres(&grade, {}, QStringLiteral("Prod")), std::exception);
}

TEST_F(GradePesquisa, ConfiguracaoIlegivelDeixaAGradeComoEstava)
{
    TGradePesquisa grade;
    grade.DefinirColunas({TColunaGrade{QStringLiteral("X"), QStringLiteral("X")}});
    banco.executar(QStringLiteral("DROP TABLE CONFPESQUISA"));
    PMontaColunasPesquisa(cn.get(), &grade);
    EXPECT_EQ(grade.QuantidadeColunas(), 1);

    DialogosRoteirizados dialogos;
    TSQLQuery consulta(cn.get());
    consulta.SQL() << QStringLiteral("select 1 from rdb$database");
    PMontaPesquisaCliente(cn.get(), consulta, QStringLiteral("CLIENTE"), &grade);
    EXPECT_EQ(consulta.SQL().join(QString()), QStringLiteral("select 1 from rdb$database"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:\r")));
    EXPECT_TRUE(dialogos.textos().first().endsWith(QStringLiteral("\rEntre em contato com o suporte!")));
}

}  // namespace

}  // namespace teste_core_interface_pesquisa_screens_grade_pesquisa_test
