/*
 * Checks, on a real test database, how the orders billed by one invoice are found through the
 * NFEPEDI links, and how the delivery check uses them. The fixture registers the implementation
 * and then links three orders to two invoices. The tests reach it through Registro or through
 * entregas::FNotaSemItensEntregues, so registration has to come before both.
 */
#include "core/funcoes/registro.h"
#include "invoicing/several_orders/pedidos_da_nota.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_pedidos_da_nota_test {

namespace {

class PedidosDaNotaTeste : public TesteComConexao {
protected:
    // As a member it is built before SetUp runs, so the null substitution comes first and
    // registrarPedidosDaNota registers after it.
    Registro<entregas::IPedidosDaNota>::Substituicao antes{nullptr};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        registrarPedidosDaNota();
        // Invoice 00000007 of branch "01" billed two orders, one of branch
        // "02"; invoice 00000008 a third one.
        for (const char* linha : {"'01', '00000007', '1', '51', '00000001', '01'",
                                  "'01', '00000007', '1', '55', '00000002', '02'",
                                  "'01', '00000008', '1', '55', '00000003', '01'"})
            banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                          "CODEMPRESAPEDIDO) VALUES (%1)")
                               .arg(QLatin1String(linha)));
    }
    // A delivery of the order with one item of that status.
    void entrega(int Id, const char* Filial, const char* Tipo, const char* Pedido, const char* Status)
    {
        // The text arguments go in as branch, order, type, while the parameters run branch, type,
        // order. Header and item share Id, so IDENTREGAI = 1 is the item of delivery 1.
        banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) "
                                      "VALUES (%1, '%2', '%3', '%4')")
                           .arg(Id)
                           .arg(QLatin1String(Filial), QLatin1String(Pedido), QLatin1String(Tipo)));
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, IDENTREGAC, CODEMPRESA, CODPROD, "
                                      "TIPOENTREGA, STATUS) VALUES (%1, %1, '%2', '000001', 'R', '%3')")
                           .arg(Id)
                           .arg(QLatin1String(Filial), QLatin1String(Status)));
    }
};

TEST_F(PedidosDaNotaTeste, AnInvoicesOrdersComeFromItsLinks)
{
    const auto pedidos = Registro<entregas::IPedidosDaNota>::exigido().PedidosDaNota(
        QStringLiteral("01"), QStringLiteral("00000007"), cn.get());
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].CodEmpresa + pedidos[0].TipoPedido + pedidos[0].CodPedido, QStringLiteral("015100000001"));
    // The branch is the order's own (CODEMPRESAPEDIDO "02"), not the invoice's "01".
    EXPECT_EQ(pedidos[1].CodEmpresa + pedidos[1].TipoPedido + pedidos[1].CodPedido, QStringLiteral("025500000002"));
    EXPECT_TRUE(Registro<entregas::IPedidosDaNota>::exigido()
                    .PedidosDaNota(QStringLiteral("01"), QStringLiteral("00000009"), cn.get())
                    .isEmpty());
}

// The delivery check of a billed invoice looks at the deliveries of the
// orders the invoice billed, and of no other.
TEST_F(PedidosDaNotaTeste, TheDeliveryCheckReadsTheBilledInvoicesOrders)
{
    // Delivery 2 already has status 05 but belongs to the order of invoice 00000008, so the first
    // check still answers true. Moving delivery 1 to 05 turns it false. This call takes number
    // then branch, the reverse of PedidosDaNota.
    entrega(1, "02", "55", "00000002", "01");
    entrega(2, "01", "55", "00000003", "05");
    EXPECT_TRUE(entregas::FNotaSemItensEntregues(QStringLiteral("00000007"), QStringLiteral("01"), cn.get()));
    banco.executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '05' WHERE IDENTREGAI = 1"));
    EXPECT_FALSE(entregas::FNotaSemItensEntregues(QStringLiteral("00000007"), QStringLiteral("01"), cn.get()));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_pedidos_da_nota_test
