/*
 * Writes an order's items one at a time in ProcessarItem and closes the order in Gravar, using
 * steps inherited from TDavPreVenda.
 */
#include "model/pedidos/pedido/tipos/tp_pedido.h"

#include "model/pedidos/itens/item.h"
#include "model/pedidos/dav/registros_dav_bo.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"

TtpPedido::TtpPedido(TSQLConnection* Conexao) : TDavPreVenda(Conexao) {}

TtpPedido::~TtpPedido() = default;

void TtpPedido::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    ProcessaItemOnLine(Venda, Item, [&] {
        // Read before GravaItem, which receives the same item, so the decision rests on the state
        // before the write.
        const bool alterado = Item->GetStatus() == tsAlterado && Item->GetGravado();
        GravaItem(Venda, *Item, false);
        // The order keeps no D3 records: its change record has no previous
        // values to copy.
        if (alterado)
            vendaBO_->GravaRegistroD4(*Item, TRegistrosDavBO::Alteracao, nullptr);
    });
}

void TtpPedido::Gravar(TVenda& Venda)
{
    // Runs before the transaction is opened, so an exception here leaves nothing to roll back.
    ExigeItemGravado(Venda);
    ExecutaEmTransacao(Venda, [&] {
        GravaFechamento(Venda, false, false);
        vendaBO_->AtualizaCabecalho(Venda);
    });
}
