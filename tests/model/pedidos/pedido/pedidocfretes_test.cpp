// The tabled freights of an order stored, read and deleted by location.
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/pedido/pedidocfretes_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_pedidocfretes_test {

namespace {

// Adds nothing to the base fixture; both tests use its connection (cn) and its direct access to
// the database (banco).
class Fretes : public TesteComConexao {};

// Each freight belongs to the same order, 01/55/00000001, so within these tests only the location
// tells one row's key from another's.
std::unique_ptr<TPedidocfretes> frete(const char* Local, int Quantidade, double Valor)
{
    auto f = std::make_unique<TPedidocfretes>();
    f->SetCodempresa(QStringLiteral("01"));
    f->SetTipopedido(QStringLiteral("55"));
    f->SetCodpedido(QStringLiteral("00000001"));
    f->SetCodlocal(QString::fromLatin1(Local));
    f->SetQuantidade(Quantidade);
    f->SetValor(Valor);
    return f;
}

}  // namespace

TEST_F(Fretes, GravadosLidosEExcluidosPorLocal)
{
    const TFrete vazio;
    ASSERT_TRUE(vazio.Fretes);
    EXPECT_EQ(vazio.Fretes->Count(), 0);

    TPedidocfretesDaoImpl dao(cn.get());
    // With no rows stored the DAO hands back a null list, not an empty one, while inserting an
    // empty list counts as success.
    EXPECT_FALSE(dao.RetornaFretes("01", "55", "00000001"));
    TColPedidocfretes lista;
    EXPECT_TRUE(dao.InsereFretes(lista));
    lista.Add(frete("01", 3, 12.5));
    lista.Add(frete("02", 1, 4));
    EXPECT_TRUE(dao.InsereFretes(lista));

    auto lidos = dao.RetornaFretes("01", "55", "00000001");
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 2);
    // The read promises no order here, so the row of location 01 is picked by its code before its
    // values are checked.
    const TPedidocfretes* primeiro = lidos->GetItem(0)->GetCodlocal() == QLatin1String("01") ? lidos->GetItem(0)
                                                                                            : lidos->GetItem(1);
    EXPECT_EQ(primeiro->GetQuantidade(), 3);
    EXPECT_DOUBLE_EQ(primeiro->GetValor(), 12.5);

    EXPECT_TRUE(dao.ExcluiFrete("01", "55", "00000001", "01"));
    // The row is already gone, so the same delete now finds nothing and answers false instead of
    // raising an error.
    EXPECT_FALSE(dao.ExcluiFrete("01", "55", "00000001", "01"));
    lidos = dao.RetornaFretes("01", "55", "00000001");
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 1);
    EXPECT_EQ(lidos->GetItem(0)->GetCodlocal(), QStringLiteral("02"));
}

TEST_F(Fretes, FalhaNoMeioDaListaDeixaOsAnterioresEDizQuemFalhou)
{
    TPedidocfretesDaoImpl dao(cn.get());
    TColPedidocfretes lista;
    lista.Add(frete("05", 1, 1));
    lista.Add(frete("02", 1, 1));
    lista.Add(frete("07", 1, 1));
    // Location 02 is stored beforehand, so the list 05, 02, 07 breaks at its second element.
    ASSERT_TRUE(dao.InsereFrete(*frete("02", 9, 9)));  // the second of the list is a duplicate
    try {
        dao.InsereFretes(lista);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPedidocfretesDaoImpl.\rMotivo: ")));
    }
    // Location 05 went in before the failure and stays, and 07 was never reached, hence 1.
    // Location 02 is left out of the filter because it was there before the list.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOCFRETES WHERE CODLOCAL IN ('05', '07')").toInt(), 1);
}

}  // namespace teste_model_pedidos_pedido_pedidocfretes_test
