// Product groups and manufacturers, and a group's products repriced from
// their costs and the group's markups.
#include "core/db/sql_connection.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_gruprod_test {

namespace {

// Group 001 (markups 30, 0, 0, 100) with products 000001 (cost 70 in
// branch 01, none of its own markups), 000002 (its own markup) and 000003
// (no cost row in branch 01); product 000004 is of another group.
class Grupos : public TesteComBanco {
protected:
    // Rows go in through banco before cn is requested, so the DAOs of each test start from a
    // complete set of groups, products and costs.
    void SetUp() override
    {
        // Markups 2 and 3 are left out of the insert. The PRECO2 check of 70 further down depends
        // on the second one counting as 0.
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DIASESTMINIMO, MARKUPPRECO1, MARKUPPRECO4, "
                       "DESCONTOMAXIMOGRUPO, COEFICIENTESEGURANCA, TIPOPROD) "
                       "VALUES ('001', 'BEBIDAS', 5, 30, 100, 12.5, 1.5, 'P')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'OUTROS')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, PRECO) VALUES ('000001', '001', 1)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, PRECO, MARKUPPRECO2) VALUES ('000002', '001', 2, 10)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, PRECO) VALUES ('000003', '001', 3)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, CODGRUPO, PRECO) VALUES ('000004', '002', 4)");
        // Each string holds the first three values of a COMPPROD row, and the shared grade is
        // appended by the statement. Product 000001 costs 70 in branch 01 and 50 in branch 02, so
        // a price worked out from the wrong branch shows: 50 / 0.7 is about 71.43, not 100.
        for (const char* linha : {"'000001', '01', 70", "'000001', '02', 50", "'000002', '01', 70",
                                  "'000003', '02', 10", "'000004', '01', 70"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, PRECOCUSTO, CODGRADE) "
                                          "VALUES (%1, '0000')").arg(QLatin1String(linha)));
        cn = banco.novaConexao();
    }
    // Writes the flag that decides where prices are kept, then drops the TParametrosBO instance.
    // Without the second step an instance built earlier could go on answering with the old flag.
    void precoPorFilial(const char* Marca)
    {
        banco.executar(QStringLiteral("UPDATE PARAFAT SET PRECOPORFILIAL = '%1'").arg(QLatin1String(Marca)));
        TParametrosBO::destruirInstancia();
    }
    // Reads one price straight from the database, past the DAO under test. Empresa is needed for
    // PRECOFILIAL, which has a row for each branch of a product, and stays null for PRODUTO. A
    // null value also reads as 0.
    double preco(const char* Tabela, const char* Coluna, const char* Produto, const char* Empresa = nullptr) const
    {
        // The three texts are replaced in one call, so %1, %2 and %3 follow the order of the
        // arguments and not their order in the statement.
        QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE CODPROD = '%3'")
                          .arg(QLatin1String(Tabela), QLatin1String(Coluna), QLatin1String(Produto));
        if (Empresa)
            sql += QStringLiteral(" AND CODEMPRESA = '%1'").arg(QLatin1String(Empresa));
        return banco.valor(sql).toDouble();
    }

    ConexaoDosParametros conexaoParametros;
    // Declared last, so it is destroyed first, before conexaoParametros and before the base
    // class's members.
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Grupos, GrupoPeloCodigoOuPeloProduto)
{
    TGruprodDao dao(cn.get());
    auto g = dao.RetornaGruprod(QStringLiteral("001"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetDescricao(), QStringLiteral("BEBIDAS"));
    EXPECT_EQ(g->GetDiasestminimo(), 5);
    EXPECT_DOUBLE_EQ(g->GetMarkuppreco1(), 30);
    EXPECT_DOUBLE_EQ(g->GetMarkuppreco4(), 100);
    EXPECT_DOUBLE_EQ(g->GetDescontoMaximoGrupo(), 12.5);
    EXPECT_DOUBLE_EQ(g->GetCoeficienteSeguranca(), 1.5);
    EXPECT_EQ(g->GetTipoProd(), QStringLiteral("P"));
    // An unknown code gives a result that tests as false, not an exception, so callers must check
    // it before using it.
    EXPECT_FALSE(dao.RetornaGruprod(QStringLiteral("999")));

    // Product 000004 is the one outside group 001, so a lookup that ignored the product could not
    // pass by returning the first group.
    auto doProduto = dao.RetornaGruprodDoProduto(QStringLiteral("000004"));
    ASSERT_TRUE(doProduto);
    EXPECT_EQ(doProduto->GetCodgrupo(), QStringLiteral("002"));
    EXPECT_FALSE(dao.RetornaGruprodDoProduto(QStringLiteral("999999")));

    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF, IDFABRICANTEECOM) "
                   "VALUES ('00010', 'FÁBRICA', '12345678000199', 42)");
    TCadfabrDao fabricantes(cn.get());
    auto f = fabricantes.RetornaCadfabr(QStringLiteral("00010"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetDescricao(), QStringLiteral("FÁBRICA"));
    EXPECT_EQ(f->GetCgccpf(), QStringLiteral("12345678000199"));
    EXPECT_EQ(f->GetIdfabricanteecom(), 42);
    EXPECT_FALSE(fabricantes.RetornaCadfabr(QStringLiteral("00011")));
}

TEST_F(Grupos, MarkupDoGrupoNosProdutosSemMarkup)
{
    precoPorFilial("N");
    TGruprodDao dao(cn.get());
    // The markup is a share of the sale price, not an addition to the cost: price = cost / (1 -
    // markup / 100). With cost 70 and markup 30 that is 70 / 0.7 = 100, where adding 30% would
    // give 91. A markup of 100 would divide by zero, and the price becomes 0.
    EXPECT_TRUE(dao.AplicarMarkupGrupo(QStringLiteral("001"), QStringLiteral("01")));
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000001"), 100);   // 70 / 0.7
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO2", "000001"), 70);   // markup 0
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO4", "000001"), 0);    // markup 100
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000002"), 2);     // its own markups
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000003"), 3);     // no cost in the branch
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000004"), 4);     // another group

    // Nothing qualifies, or no group: false and nothing changes.
    banco.executar("UPDATE PRODUTO SET MARKUPPRECO3 = 1 WHERE CODPROD = '000001'");
    // The first call left 100 here. Going back to 1 lets the check after the second call tell an
    // untouched price from one written again.
    banco.executar("UPDATE PRODUTO SET PRECO = 1 WHERE CODPROD = '000001'");
    EXPECT_FALSE(dao.AplicarMarkupGrupo(QStringLiteral("001"), QStringLiteral("01")));
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000001"), 1);
    EXPECT_FALSE(dao.AplicarMarkupGrupo(QStringLiteral("003"), QStringLiteral("01")));
    // Group 003 now has a product with a cost of 70 in branch 01, but still no GRUPROD row to take
    // markups from, so the answer remains false.
    banco.executar("UPDATE PRODUTO SET CODGRUPO = '003' WHERE CODPROD = '000004'");
    EXPECT_FALSE(dao.AplicarMarkupGrupo(QStringLiteral("003"), QStringLiteral("01")));
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000004"), 4);
}

TEST_F(Grupos, ComPrecoPorFilialSoALinhaDaFilial)
{
    precoPorFilial("S");
    // Different starting prices, 1 and 2, show which branch's row was written.
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000001', 1)");
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('02', '000001', 2)");
    TGruprodDao dao(cn.get());
    EXPECT_TRUE(dao.AplicarMarkupGrupo(QStringLiteral("001"), QStringLiteral("01")));
    EXPECT_DOUBLE_EQ(preco("PRECOFILIAL", "PRECO", "000001", "01"), 100);
    EXPECT_DOUBLE_EQ(preco("PRECOFILIAL", "PRECO", "000001", "02"), 2);  // priced from branch 01's cost: untouched
    // With the flag at S the product's own price keeps the 1 it was inserted with.
    EXPECT_DOUBLE_EQ(preco("PRODUTO", "PRECO", "000001"), 1);
}

}  // namespace teste_model_produto_tabelas_gruprod_test
