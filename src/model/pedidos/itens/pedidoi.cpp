/*
 * Resolves the three codes an order item stores and searches an order's item list. A code is read
 * from the linked object first and from the stored text when that object is missing or has no
 * code, so an item keeps its code when a lookup finds nothing.
 */
#include "model/pedidos/itens/pedidoi.h"

#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

TPedidoi::TPedidoi()
    : produto_(std::make_shared<TProduto>()),
      produtoAgrupado_(std::make_shared<TProduto>()),
      filialPedidoAnt_(std::make_shared<TFiliais>())
{
}

TPedidoi::~TPedidoi() = default;

QString TPedidoi::GetCodprod() const
{
    // With an attached product whose code is "A1", SetCodprod("B2") leaves the answer at "A1".
    return produto_ && !produto_->GetCodprod().isEmpty() ? produto_->GetCodprod() : codprod_;
}

QString TPedidoi::GetCodprodagrupado() const
{
    return produtoAgrupado_ && !produtoAgrupado_->GetCodprod().isEmpty() ? produtoAgrupado_->GetCodprod()
                                                                         : codprodagrupado_;
}

QString TPedidoi::GetCodempresapedidoant() const
{
    return filialPedidoAnt_ && !filialPedidoAnt_->GetCodempresa().isEmpty() ? filialPedidoAnt_->GetCodempresa()
                                                                           : codempresapedidoant_;
}

TPedidoi* TColPedidoi::GetItem(int Indice) const
{
    if (Count() == 0)
        return nullptr;
    if (Indice < 0 || Indice >= Count())
        ErroIndiceLista(Indice);
    return TListaDe<TPedidoi>::GetItem(Indice);
}

TPedidoi* TColPedidoi::RetornaItemProduto(const QString& Codprod, const QString& Codgrade, int IdItem) const
{
    TPedidoi* achado = nullptr;
    for (TPedidoi* item : Itens()) {
        if (item->GetCodprod() != Codprod)
            continue;
        if (Codgrade != QLatin1String("0000") && item->GetCodgrade() != Codgrade)
            continue;
        if (IdItem > 0 && item->GetId_Item() != IdItem)
            continue;
        // There is no early return, so a later match replaces an earlier one.
        achado = item;
    }
    return achado;
}
