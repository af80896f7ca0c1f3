/*
 * Adds up an order for invoicing from its header and item list. Inicializa comes first, because it
 * stores the order and the switches the totals read; the order must stay alive while the totals
 * are asked for. Amounts are brought to cents item by item, before they are summed.
 */
#include "invoicing/documents/totais.h"

#include "core/funcoes/funcoes.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"

void TTotais::Inicializa(const TPedidoc* Pedido, bool Trunca, bool SubtraiDesconto, bool SomaIPI)
{
    Pedido_ = Pedido;
    Trunca_ = Trunca;
    SubtraiDesconto_ = SubtraiDesconto;
    SomaIPI_ = SomaIPI;
}

double TTotais::TotalItem(const TPedidoi* Item) const
{
    if (!Item)
        return 0;
    const double total =
        (Item->GetPrecounit() - Item->GetDescontovlr() + Item->GetAcrescimovlr()) * Item->GetQuantidade();
    // At a net price of 9.50 and a quantity of 1.328 the product is 12.616: cut it gives 12.61,
    // rounded 12.62.
    return Trunca_ ? TFuncoes::TruncarDecimais(2, total) : TFuncoes::Arredondar(2, total);
}

double TTotais::TotalItens() const
{
    if (!Pedido_ || !Pedido_->GetItens())
        return 0;
    double total = 0;
    const TColPedidoi& itens = *Pedido_->GetItens();
    for (int i = 0; i < itens.Count(); ++i)
        total += TotalItem(itens.GetItem(i));
    return total;
}

double TTotais::TotalIPI() const
{
    if (!Pedido_ || !Pedido_->GetItens())
        return 0;
    double total = 0;
    const TColPedidoi& itens = *Pedido_->GetItens();
    for (int i = 0; i < itens.Count(); ++i) {
        const TPedidoi* item = itens.GetItem(i);
        // A rate of 10 on 33.33 gives 3.333 and adds 3.33.
        total += TFuncoes::Arredondar(2, item->GetAliqipi() * item->GetTotalrateado() / 100);
    }
    return total;
}

double TTotais::TotalPedido() const
{
    if (!Pedido_)
        return 0;
    double total = TotalItens() + Pedido_->GetOutrasdespesas() + Pedido_->GetSeguro();
    if (SomaIPI_)
        total += TotalIPI();
    // Trimmed first, so a kind made of blanks counts as empty and lets the freight in.
    const QString tipoFrete = Pedido_->GetTipofrete().trimmed();
    if (tipoFrete.isEmpty() || tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("3") ||
        tipoFrete == QLatin1String("5"))
        total += Pedido_->GetFrete();
    if (SubtraiDesconto_)
        total -= Pedido_->GetDescontovlr();
    return total;
}
