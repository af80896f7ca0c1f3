/*
 * Checks how an order's total is put together from its items, freight, insurance, other expenses,
 * IPI and header discount, and how the invoice of an order is looked up. The orders for the totals
 * are built in memory; Inicializa hands one to a TTotais together with the switches for cutting,
 * discount and IPI, and the totals read afterwards follow the latest call. RetornaTotais gives out
 * one shared totaller, so an earlier caller sees the later caller's switches. The lookup test
 * needs the database.
 */
#include "invoicing/documents/documento_bo.h"
#include "invoicing/documents/totais.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_invoicing_documents_totais_test {

namespace {

// An order of one item of 2 at 1.2345 with 10,00 of freight, 1,00 of
// insurance, 2,00 of other expenses and 0,50 of header discount; the item
// carries 10% IPI on 100,00 apportioned.
std::unique_ptr<TPedidoc> pedidoDeUmItem(const QString& TipoFrete)
{
    auto pedido = std::make_unique<TPedidoc>();
    pedido->SetTipofrete(TipoFrete);
    pedido->SetFrete(10);
    pedido->SetSeguro(1);
    pedido->SetOutrasdespesas(2);
    pedido->SetDescontovlr(0.5);
    auto itens = std::make_shared<TColPedidoi>();
    auto item = std::make_unique<TPedidoi>();
    // 2 x 1.2345 is 2.469, which gives 2.46 when cut and 2.47 when rounded, so the total tells the
    // two apart.
    item->SetQuantidade(2);
    item->SetPrecounit(1.2345);
    item->SetAliqipi(10);
    item->SetTotalrateado(100);
    itens->Add(std::move(item));
    pedido->SetItens(itens);
    return pedido;
}

TEST(Totais, AnOrderCountsItsItemsCutOrRoundedAndTheFreightItsKindLetsIn)
{
    // 13 is freight 10 + insurance 1 + other expenses 2; kinds 1, 6 and 4 leave the freight out,
    // so 3 remains. The last case turns on both other switches: 2.47 + 3 + 10 of IPI - 0.5 of
    // discount = 14.97.
    struct Caso {
        const char* frete;
        bool trunca, desconto, ipi;
        double total;
    } casos[] = {
        {"", true, false, false, 2.46 + 13},   {"", false, false, false, 2.47 + 13},
        {"2", false, false, false, 2.47 + 13}, {"3", false, false, false, 2.47 + 13},
        {"5", false, false, false, 2.47 + 13}, {"1", false, false, false, 2.47 + 3},
        {"6", false, false, false, 2.47 + 3},  {"4", false, true, true, 2.47 + 3 + 10 - 0.5},
    };
    TTotais totais;
    for (const Caso& c : casos) {
        const auto pedido = pedidoDeUmItem(QString::fromUtf8(c.frete));
        totais.Inicializa(pedido.get(), c.trunca, c.desconto, c.ipi);
        EXPECT_NEAR(totais.TotalPedido(), c.total, 1e-9) << "frete '" << c.frete << "' trunca " << c.trunca;
    }
    EXPECT_EQ(totais.TotalItem(nullptr), 0);
    // Null is accepted for the order as for the item and counts as zero, even with IPI on.
    totais.Inicializa(nullptr, false, false, true);
    EXPECT_EQ(totais.TotalPedido(), 0);
    TPedidoc semItens;
    semItens.SetSeguro(1);
    // An order whose item collection was not set still counts its insurance.
    totais.Inicializa(&semItens, false, false, true);
    EXPECT_EQ(totais.TotalItens(), 0);
    EXPECT_EQ(totais.TotalIPI(), 0);
    EXPECT_NEAR(totais.TotalPedido(), 1, 1e-9);
}

TEST(Totais, TheSharedTotallerTakesTheLastCallersSwitches)
{
    const auto pedido = pedidoDeUmItem(QStringLiteral("6"));
    TTotais* primeiro = TDocumentoBO::getInstancia()->RetornaTotais(pedido.get(), true, false, false);
    TTotais* segundo = TDocumentoBO::getInstancia()->RetornaTotais(pedido.get(), false, false, false);
    EXPECT_EQ(primeiro, segundo);
    EXPECT_NEAR(primeiro->TotalItens(), 2.47, 1e-9);
}

class DocumentoBOTeste : public TesteComBanco {};

TEST_F(DocumentoBOTeste, AnOrderNeverInvoicedNamesNoInvoice)
{
    banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                                  "CODEMPRESAPEDIDO) VALUES ('01', '00000007', '1', '00000001', '51', '01')"));
    // Order 00000002 has no row in NFEPEDI: the answer is a record of empty fields, not an error.
    const TNotaDoPedido nada = TDocumentoBO::getInstancia()->RetornaNotaPedido(
        QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000002"));
    EXPECT_TRUE(nada.CodEmpresa.isEmpty() && nada.Serie.isEmpty() && nada.NumNF.isEmpty());
    const TNotaDoPedido nota = TDocumentoBO::getInstancia()->RetornaNotaPedido(
        QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"));
    EXPECT_EQ(nota.NumNF, QStringLiteral("00000007"));
    EXPECT_EQ(nota.Serie.trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(TDocumentoBO::getInstancia()->CupomTruncado(QStringLiteral("01"), QStringLiteral("001"),
                                                             QStringLiteral("000001")));
}

}  // namespace

}  // namespace teste_invoicing_documents_totais_test
