/*
 * Keeps a pre-sale's items in memory and writes the document in one transaction, with a mirror of
 * the header and of each item and a stock reservation. Gravar loads the branch parameters, writes
 * the header, then the changed items, then the closing part, and concludes the sale only
 * afterwards.
 */
#include "model/pedidos/dav/dav_pre_venda.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/db/erro_banco.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

TDavPreVenda::TDavPreVenda(TSQLConnection* Conexao) : TDocumentoDav(Conexao) {}

TDavPreVenda::~TDavPreVenda() = default;

QString TDavPreVenda::GerarNumeroDAV(TVenda& Venda)
{
    return SequenciaDAV(Venda, FilialCabecalho(Venda));
}

void TDavPreVenda::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    IncluiItemNaVenda(Venda, Item);
}

void TDavPreVenda::GravaCabecalho(TVenda& Venda)
{
    if (!Venda.vGravado) {
        vendaBO_->InsereCabecalho(Venda);
        // The mirror follows the write of its own row and is told what happened: 1 for an insert
        // and 2 for an update here, and 4 for a cancelled item in GravaItem.
        vendaBO_->AtualizaEspelhoPedidoC(Venda, 1);
        return;
    }
    vendaBO_->AtualizaCabecalho(Venda);
    vendaBO_->AtualizaEspelhoPedidoC(Venda, 2);
    // Reached only when a saved document is written again; a first save returns above without this
    // log.
    vendaBO_->GravaLogPedidoEntrega(&Venda, TSessao::getInstancia()->RetornaUsuario()->GetUsuario());
}

void TDavPreVenda::GravaItem(TVenda& Venda, TItem& Item, bool ComAmbiente)
{
    if (!Item.GetVenda())
        Item.SetVenda(&Venda);
    std::unique_ptr<TPedidoi> linha = ConverteItem(Item);
    pedidos::TStatusItem status = Item.GetStatus();
    // A changed item that never reached the database is still a new one:
    // updating its absent row would lose it.
    if (status == tsAlterado && !Item.GetGravado())
        status = tsAtivo;
    switch (status) {
    case tsAtivo:
        InsereItem(*linha, Item);
        vendaBO_->AtualizaEspelhoPedidoI(*linha, Item, 1);
        Estoque().ReservarItem(Item, false, true, false);
        if (ComAmbiente)
            GravaDocumentosAmbiente(Item, 1);
        break;
    case tsCancelado:
        // The row stays in the table marked as cancelled, but its reservation is released below,
        // so the stock becomes free again.
        linha->SetCancelado(QStringLiteral("S"));
        ItemBO(Venda).AtualizaItem(*linha);
        vendaBO_->AtualizaEspelhoPedidoI(*linha, Item, 4);
        Estoque().ExcluirReservaItem(Item, false, false, false);
        if (ComAmbiente)
            GravaDocumentosAmbiente(Item, 3);
        break;
    case tsAlterado:
        ItemBO(Venda).AtualizaItem(*linha);
        vendaBO_->AtualizaEspelhoPedidoI(*linha, Item, 2);
        // A change reserves with the same arguments as a new item, after the row holds the new
        // quantity.
        Estoque().ReservarItem(Item, false, true, false);
        if (ComAmbiente)
            GravaDocumentosAmbiente(Item, 2);
        break;
    default:
        break;
    }
}

void TDavPreVenda::Gravar(TVenda& Venda)
{
    ExecutaEmTransacao(Venda, [&] {
        // Read before the closing step, which takes the expedition setting from it; without
        // parameters that setting counts as off.
        paramdav_ = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(FilialCabecalho(Venda));
        GravaCabecalho(Venda);
        for (const std::shared_ptr<TItem>& item : dav::ItensAlterados(Venda))
            GravaItem(Venda, *item, true);
        GravaFechamento(Venda, paramdav_ && paramdav_->GetUsaExpedicaoComplemento() == 1, true);
    });
    ConcluiGravacao(Venda);
}
