/*
 * Reads the figures that several tax steps need from an item, through its sale, header, customer
 * and product. Pedido follows the sale and header pointers untested and the customer and branch
 * helpers go through it, so the item must belong to a sale with a header.
 */
#include "model/impostos/motor/imposto_bo_item.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "refdata/filiais/filiais.h"

#include <QStringView>

namespace impostoItem {

double R2(double Valor)
{
    return FArredonda(2, Valor);
}

TPedidoc& Pedido(const TItem& Item)
{
    return *Item.GetVenda()->vCabecalho;
}

const TCliente& Cliente(const TItem& Item)
{
    if (const TCliente* cliente = Pedido(Item).GetCliente().get())
        return *cliente;
    // One empty customer is shared by all callers and lives until the program ends, which keeps
    // the returned reference valid.
    static const TCliente semCliente;
    return semCliente;
}

bool TemCliente(const TItem& Item)
{
    return Pedido(Item).GetCliente() != nullptr;
}

QString CodEmpresaPedido(const TItem& Item)
{
    const TPedidoc& pedido = Pedido(Item);
    if (const TFiliais* filial = pedido.GetFilial().get(); filial && !filial->GetCodempresa().isEmpty())
        return filial->GetCodempresa();
    return pedido.GetCodempresa();
}

bool TemValorPauta(const TProduto* Produto)
{
    const TProdutodetalhe* detalhe = Produto ? Produto->GetProdutodetalhe() : nullptr;
    return detalhe && detalhe->GetVlrpautafiscal() > 0.001;
}

int Multiplicador(const QString& Unidade)
{
    const QString digitos = TFuncoes::SomenteNumeros(Unidade).trimmed();
    return digitos.isEmpty() ? 1 : conversaoTexto::converterInteiro(digitos);
}

// A fixed value of 2.50, quantity 3 and unit CX12 give 2.50 x 3 x 12 = 90. Product and detail are
// dereferenced untested, so TemValorPauta has to be asked first.
double ValorPauta(const TItem& Item)
{
    return Item.GetProduto()->GetProdutodetalhe()->GetVlrpautafiscal() * Item.GetQuantidade()
           * Multiplicador(Item.GetUnidade());
}

bool CodigoNaLista(const QString& Codigo, const QString& Lista)
{
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return false;
    for (QStringView parte : QStringView(Lista).split(QLatin1Char(',')))
        if (parte.trimmed() == codigo)
            return true;
    return false;
}

}  // namespace impostoItem
