/*
 * Saves a stock-reserving pre-sale in steps: every changed item commits in a transaction of its
 * own, and closing the document runs one more that writes the totals around them.
 */
#include "model/pedidos/dav/dav_pre_venda_on_line.h"

#include "access/sessao/sessao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"

TDavPreVendaOnLine::TDavPreVendaOnLine(TSQLConnection* Conexao) : TDavPreVenda(Conexao) {}

TDavPreVendaOnLine::~TDavPreVendaOnLine() = default;

void TDavPreVendaOnLine::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    ProcessaItemOnLine(Venda, Item, [&] { GravaItem(Venda, *Item, true); });
}

void TDavPreVendaOnLine::Gravar(TVenda& Venda)
{
    // Checked before the transaction frame starts, so a refusal does not clear the sale's numbers.
    ExigeItemGravado(Venda);
    ExecutaEmTransacao(Venda, [&] {
        GravaFechamento(Venda, false, true);
        vendaBO_->AtualizaCabecalho(Venda);
        vendaBO_->GravaLogPedidoEntrega(&Venda, TSessao::getInstancia()->RetornaUsuario()->GetUsuario());
    });
}
