// Lost sales listed by filter with the names and grade descriptions of
// their rows.
#include "core/db/sql_connection.h"
#include "model/pedidos/venda/venda_perdida_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_venda_venda_perdida_test {

namespace {

// Each test gets its own fixture, with customers, products and grades planted by SetUp. Lost sales
// are left to the tests, which add the rows their filters should tell apart.
class VendaPerdida : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO')");
        // Product 000001 has a composite grade and 000002 a plain one. The grade codes of both
        // have four digits, so the description has to come from different tables.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO) VALUES ('000001', 'CAMISA', 3, '001')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO) VALUES ('000002', 'CALCA', 1, '002')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '0102')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000002', '0007')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0007', 'TAMANHO 40')");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'BRANCO', 1)");
        // Subgrade 02 exists in both divisions. Grade 0102 splits into 01 of division 1 and 02 of
        // division 2, hence AZUL P; a lookup that ignored the division could answer BRANCO.
        banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'P', 2)");
        cn = banco.novaConexao();
    }
    // Plants a sale lost in full: the same quantity is stored as ordered and as lost, and the
    // quantity served is 0.
    void perdida(const char* Empresa, const char* Pedido, const char* Cliente, const char* Prod, const char* Grade,
                 const char* DataPedido, const char* DataFatura, double Qtde, double Valor)
    {
        banco.executar(QStringLiteral("INSERT INTO VENDAPERDIDA (CODEMPRESA, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                      "DATAPEDIDO, DATAFATURA, QTDEPEDIDA, QTDEATENDIDA, QTDEPERDIDA, VALORUNITARIO) "
                                      "VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7', %8, 0, %8, %9)")
                           .arg(QLatin1String(Empresa), QLatin1String(Pedido), QLatin1String(Cliente),
                                QLatin1String(Prod), QLatin1String(Grade), QLatin1String(DataPedido),
                                QLatin1String(DataFatura))
                           .arg(Qtde)
                           .arg(Valor));
    }
    // Reduces the result to sorted company/order keys, so the tests do not depend on the order of
    // the rows. The company is part of the key because two companies can use the same order
    // number. A null list becomes an empty one.
    QStringList pedidos(const TFiltroVendaPerdida* Filtro)
    {
        QStringList r;
        const auto lista = TVendaPerdidaDao(cn.get()).RetornaVendasPerdidas(Filtro);
        if (lista)
            for (const TVendaPerdida* v : lista->Itens())
                r << v->GetCodempresa() + QLatin1Char('/') + v->GetCodpedido();
        r.sort();
        return r;
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(VendaPerdida, FiltroDoPedidoListaSoAsPerdasDaquelePedidoComNomesEValorPerdido)
{
    // The first row is the one wanted; the others each miss the filter by one thing: company 02,
    // order 00000011, or a customer that does not exist.
    perdida("01", "00000010", "00000001", "000001", "0102", "2024-03-01", "2024-03-02", 3, 12.5);
    perdida("02", "00000010", "00000001", "000001", "0102", "2024-03-01", "2024-03-02", 1, 1);
    perdida("01", "00000011", "00000001", "000002", "0007", "2024-03-01", "2024-03-02", 1, 1);
    perdida("01", "00000010", "00000009", "000002", "0007", "2024-03-01", "2024-03-02", 1, 1);  // customer gone

    TFiltroVendaPerdida f;
    f.Codpedido = QStringLiteral("00000010");
    f.Codcliente = QStringLiteral("00000001");
    f.Empresas = {QStringLiteral("01")};
    const auto lista = TVendaPerdidaDao(cn.get()).RetornaVendasPerdidas(&f);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    const TVendaPerdida& v = *lista->GetItem(0);
    // The customer comes as code and name joined by a hyphen, and the lost value is quantity times
    // unit price: 3 * 12.5 = 37.5.
    EXPECT_EQ(v.GetCodnomecli(), QStringLiteral("00000001-ANA"));
    EXPECT_EQ(v.GetNomeprod(), QStringLiteral("CAMISA"));
    EXPECT_EQ(v.GetDescgrade(), QStringLiteral("AZUL P"));
    EXPECT_DOUBLE_EQ(v.GetValorperdido(), 37.5);
    EXPECT_EQ(v.GetDatapedido().date(), QDate(2024, 3, 1));

    // Without a filter every row whose customer and product exist.
    EXPECT_EQ(pedidos(nullptr), (QStringList{"01/00000010", "01/00000011", "02/00000010"}));
    f.Codpedido = QStringLiteral("00000099");
    // When nothing matches, the result is null and not an empty list, so callers must test it
    // before counting.
    EXPECT_FALSE(TVendaPerdidaDao(cn.get()).RetornaVendasPerdidas(&f));
}

TEST_F(VendaPerdida, DatasGradeEGrupoFiltram)
{
    // Ordered in February and invoiced in March, while the second row is ordered in March and
    // invoiced in April. The third falls in March by both dates, so each choice of date gives a
    // different pair.
    perdida("01", "00000001", "00000001", "000001", "0102", "2024-02-10", "2024-03-05", 1, 1);
    perdida("01", "00000002", "00000001", "000002", "0007", "2024-03-10", "2024-04-01", 1, 1);
    perdida("01", "00000003", "00000002", "000002", "0102", "2024-03-10", "2024-03-31", 1, 1);  // grade not of 000002

    TFiltroVendaPerdida f;
    // The type chooses which date column the period applies to. The period is typed as
    // day/month/year, although the rows store year-month-day. Row 3, invoiced on 31/03, shows that
    // the last day is included.
    f.TipoData = QStringLiteral("Faturamento");
    f.DataInicial = QStringLiteral("01/03/2024");
    f.DataFinal = QStringLiteral("31/03/2024");
    EXPECT_EQ(pedidos(&f), (QStringList{"01/00000001", "01/00000003"}));
    f.TipoData = QStringLiteral("Pedido");
    EXPECT_EQ(pedidos(&f), (QStringList{"01/00000002", "01/00000003"}));
    // One blank date drops the whole period: the initial date is still filled in, yet the order of
    // 10 February comes back.
    f.DataFinal = QStringLiteral("  /  /    ");  // blank: no date condition
    EXPECT_EQ(pedidos(&f).size(), 3);

    TFiltroVendaPerdida g;
    g.Codgrade = QStringLiteral("0102");
    // Row 3 also carries grade 0102 but is left out, because the grade filter requires the grade
    // to be registered for the row's product. Without that filter the row is listed, as the group
    // search below shows.
    EXPECT_EQ(pedidos(&g), (QStringList{"01/00000001"}));
    // Starts from an empty filter, as the grade would otherwise still narrow the group search.
    g = {};
    g.Codgrupo = QStringLiteral("002");
    EXPECT_EQ(pedidos(&g), (QStringList{"01/00000002", "01/00000003"}));
}

TEST_F(VendaPerdida, DescricaoDaGrade)
{
    TVendaPerdidaDao dao(cn.get());
    // No grade 0000 is planted, so its description does not come from a row of these tables.
    EXPECT_EQ(dao.RetornaDescricaoGrade(QStringLiteral("0000")), QStringLiteral("GRADE PADRÃO"));
    EXPECT_EQ(dao.RetornaDescricaoGrade(QStringLiteral("0102")), QStringLiteral("AZUL P"));
    EXPECT_EQ(dao.RetornaDescricaoGrade(QStringLiteral("0007")), QStringLiteral("TAMANHO 40"));
    // Neither a plain grade nor a pair of known subgrades: the answer is empty rather than an
    // error.
    EXPECT_EQ(dao.RetornaDescricaoGrade(QStringLiteral("0999")), QString());
}

}  // namespace teste_model_pedidos_venda_venda_perdida_test
