// Net item values of the several-orders invoice: an order's discount and
// surcharge moved into its items' prices, and a NFC-e order's prices
// aligned with its invoice.

#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/documents/totais.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/paranf.h"
#include "params/pdv/parapdv.h"
#include "params/parametros_bo.h"

#include <QSet>
#include <cmath>

// True when both settings equal exactly 1. PAplicaValorLiquidoItens looks at the second setting
// alone and accepts any nonzero value, so the two tests are not interchangeable.
bool TEncerramentoNfVarPed::FUsaValorLiquidoTrocas() const
{
    // A database without the net-values setting reads it as off.
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    return paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1 && paranf->GetUsaVLRLiqItemTrocaNFVarPed() == 1;
}

// Order total with the header surcharge on top. It reads the order as it stands at the moment of
// the call, which lets PAplicaValorLiquidoItens call it before and after its changes and compare.
double TEncerramentoNfVarPed::FRetornaTotalPedido(const TPedidoc& Pedidoc) const
{
    TDocumentoBO* documentos = TDocumentoBO::getInstancia();
    double total = 0;
    // Type "55" without a Id_davpv takes the truncation choice from the point-of-sale parameters;
    // other orders carry their own flag in TruncaValor.
    if (Pedidoc.GetTipopedido() == QLatin1String("55") && Pedidoc.GetId_davpv().trimmed().isEmpty()) {
        const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
        const bool trunca = parapdv && parapdv->GetTruncarvalores() == QLatin1String("S");
        const TTotais* totais = documentos->RetornaTotais(&Pedidoc, trunca, true, true);
        // The percentage is applied to the items' total but taken off the order's total: with 110
        // for the order, 100 for the items and 10%, the result is 110 - 10 = 100. At 0.001% or
        // less the items' total is used alone.
        if (Pedidoc.GetDescontoperc() > 0.001)
            total = totais->TotalPedido() - Pedidoc.GetDescontoperc() / 100 * totais->TotalItens();
        else
            total = totais->TotalItens();
    } else {
        total = documentos->RetornaTotais(&Pedidoc, Pedidoc.GetTruncaValor() == 1, true, true)->TotalPedido();
    }
    return total + Pedidoc.GetVlracrescimo();
}

// Replaces each item's price by its apportioned total per unit and clears discounts and surcharges
// on header and items, then puts the rounding difference on the last item. A missing or zero
// setting, or an order without an item collection, leaves the order as it was.
void TEncerramentoNfVarPed::PAplicaValorLiquidoItens(TPedidoc& Pedidoc)
{
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (!paranf || paranf->GetUsaVLRLiqItemTrocaNFVarPed() == 0 || !Pedidoc.GetItens())
        return;
    // Has to be read before the header is cleared, because the total depends on the percentage
    // discount and on the surcharge.
    const double antes = FRetornaTotalPedido(Pedidoc);
    Pedidoc.SetDescontovlr(0);
    Pedidoc.SetDescontoperc(0);
    Pedidoc.SetVlracrescimo(0);
    TColPedidoi& itens = *Pedidoc.GetItens();
    for (TPedidoi* item : itens.Itens()) {
        const double quantidade = item->GetQuantidade();
        // An apportioned total of 95 over 10 units gives a price of 9.50. A zero quantity gets
        // price 0 instead of a division by zero.
        item->SetPrecounit(quantidade == 0 ? 0 : item->GetTotalrateado() / quantidade);
        item->SetAcrescimovlr(0);
        item->SetDescontovlr(0);
        item->SetDescontopercentual(0);
        item->SetTotalitem(quantidade * item->GetPrecounit());
    }
    // Without items there is no last item to take a difference; the header values are already
    // cleared by then.
    if (itens.Count() == 0)
        return;
    const double depois = FRetornaTotalPedido(Pedidoc);
    if (std::fabs(antes - depois) > 0.001) {
        TPedidoi* ultimo = itens.GetItem(itens.Count() - 1);
        // If the total was 100.00 and is now 99.99, the last item gains 0.01: a total of 30.00
        // becomes 30.01 and, over 3 units, its price becomes 10.00333. With quantity zero the
        // total still takes the difference and the price stays 0.
        ultimo->SetTotalitem(ultimo->GetTotalitem() + antes - depois);
        ultimo->SetPrecounit(ultimo->GetQuantidade() == 0 ? 0 : ultimo->GetTotalitem() / ultimo->GetQuantidade());
    }
}

// Compares the product code alone, so two grades of one product count as a repetition.
bool TEncerramentoNfVarPed::FPossuiProdutoRepetido(const TColPedidoi& Itens)
{
    QSet<QString> vistos;
    for (const TPedidoi* item : Itens.Itens()) {
        const QString codigo = item->GetCodprod();
        if (vistos.contains(codigo))
            return true;
        vistos.insert(codigo);
    }
    return false;
}

// Nfsaidc is an output: it is left untouched for orders other than type "56" with an NFC-e
// document, and otherwise receives whatever the lookup returns, even null.
void TEncerramentoNfVarPed::PAjustaPrecosNFCe(TPedidoc& Pedidoc, std::shared_ptr<TNfsaidc>& Nfsaidc)
{
    if (Pedidoc.GetTipopedido() != QLatin1String("56") ||
        Pedidoc.GetTipoDocumentoPedido() != tiposPedido::tdNFCe)
        return;
    // The order's own customer code has precedence; the linked customer object serves only when
    // that code is empty.
    const QString cliente = Pedidoc.GetCodcliente().isEmpty() && Pedidoc.GetCliente()
                                ? Pedidoc.GetCliente()->GetCodcliente()
                                : Pedidoc.GetCodcliente();
    Nfsaidc = TDocumentoBO::getInstancia()->RetornaNotaSaida(Pedidoc.GetCodempresa(), Pedidoc.GetTipopedido(),
                                                             Pedidoc.GetCodpedido(), cliente);
    if (!Nfsaidc || !Nfsaidc->GetItens() || Nfsaidc->GetItens()->Count() == 0 || !Pedidoc.GetItens())
        return;
    const TColPedidoi& itens = *Pedidoc.GetItens();
    const bool repetido = FPossuiProdutoRepetido(itens);
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool agrupar = paranf && paranf->GetAgruparItensVariosPedidos() == 1;
    bool comAcrescimo = false;
    for (TPedidoi* item : itens.Itens()) {
        double acrescimos = 0;
        for (const std::shared_ptr<TNfsaidi>& linha : Nfsaidc->GetItens()->Itens()) {
            if (linha->GetCodprod() != item->GetCodprod() || linha->GetCodgrade() != item->GetCodgrade())
                continue;
            // With a product sold on several lines each line of the invoice
            // answers for its own item, unless the items are grouped.
            if (repetido && linha->GetIdItem() != item->GetSequencia() && !agrupar)
                continue;
            // A lower invoice price replaces the item's, as does any line with a surcharge. An
            // item at 10.00 against a line at 9.50 becomes 9.50; against a line at 10.50 without
            // surcharge it stays at 10.00.
            if (item->GetPrecounit() - linha->GetPrecounit() > 0.001 || linha->GetTotAcrescimo() > 0) {
                item->SetPrecounit(linha->GetPrecounit());
                item->SetAcrescimovlr(linha->GetTotAcrescimo());
                acrescimos += linha->GetTotAcrescimo();
            }
        }
        if (acrescimos > 0)
            comAcrescimo = true;
    }
    // The invoice's lines carry the surcharge now; the header no longer does.
    if (comAcrescimo)
        Pedidoc.SetVlracrescimo(0);
}
