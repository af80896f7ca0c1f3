/*
 * Builds a new order header with its linked objects and works out figures from its items: the
 * discount in money and the quantity of goods. Both are computed on each call and stored nowhere,
 * so they follow changes made to the shared item list by its other holders.
 */
#include "model/pedidos/pedido/pedidoc.h"

#include "core/funcoes/funcoes.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/venda/venda_perdida.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"

// Callers write through GetFilial() without a null test, so that object must exist from the start.
TPedidoc::TPedidoc()
    : filial_(std::make_shared<TFiliais>()),
      filialOrc_(std::make_shared<TFiliais>()),
      filialImportado_(std::make_shared<TFiliais>()),
      cliente_(std::make_shared<TCliente>()),
      cliente2_(std::make_shared<TCliente>()),
      vendedor_(std::make_shared<TVendedor>()),
      vendedor2_(std::make_shared<TVendedor>()),
      tipovenda_(std::make_shared<TTipovenda>()),
      cdoperc_(std::make_shared<TCdoperc>()),
      transportadora_(std::make_shared<TTranspt>()),
      itens_(std::make_shared<TColPedidoi>()),
      vendasPerdidas_(std::make_shared<TColVendaPerdida>())
{
}

TPedidoc::~TPedidoc() = default;

double TPedidoc::RetornaValorDesconto() const
{
    if (!itens_)
        return 0;
    if (m_Descontoperc == 0)
        return m_Descontovlr;
    double soma = 0;
    for (const TPedidoi* item : itens_->Itens())
        soma += (item->GetPrecounit() - item->GetDescontovlr()) * item->GetQuantidade();
    // Only the percentage part is cut. With 2.00 fixed, 5 percent and 3 units at 11.11, the sum is
    // 33.33, 5 percent is 1.6665, cut to 1.66, and the result is 3.66.
    return m_Descontovlr + TFuncoes::TruncarDecimais(2, m_Descontoperc / 100 * soma);
}

double TPedidoc::RetornaQuantidadeProdutos() const
{
    if (!itens_)
        return 0;
    double soma = 0;
    for (const TPedidoi* item : itens_->Itens()) {
        // An item with no product loaded counts as goods.
        if (!item->GetProduto() || item->GetProduto()->GetTipoprod() != QLatin1String("S"))
            soma += item->GetQuantidade();
    }
    return soma;
}

QString TColPedidoc::RetornaCodigos(const TColPedidoc* Lista)
{
    if (!Lista)
        return {};
    QStringList codigos;
    for (const TPedidoc* p : Lista->Itens())
        codigos << p->GetCodpedido();
    return codigos.join(QStringLiteral(", "));
}
