/*
 * Hands an order that was imported from a DAV back to it, so the DAV can be used again. The link
 * between the two is read through ConexaoNF; then the delivery is released, the DAV's reservation
 * redone, and each item imported with a reservation gets its reservation line and, when
 * lot-controlled, its lots back on the DAV. Deleting the order comes last and is optional, because
 * the earlier steps load it and its items. The public entry wraps all this, turning failures into
 * one message for the user.
 */
#include "sales/billingcancel/dav_cancela_fatur.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda_bo.h"
#include "sales/billingcancel/consultas_cancelamento_pedido.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

TDavCancelaFatur::TDavCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TDavCancelaFatur::~TDavCancelaFatur() = default;

// Either way out leaves ReaproveitaNumero false: a failure clears it before the new exception
// leaves, a success after devolve returns, even when no DAV was found.
void TDavCancelaFatur::PDevolvePedidoAoDAV(bool Excluir)
{
    try {
        devolve(Excluir);
    } catch (const std::exception& e) {
        c_.ReaproveitaNumero = false;
        throw Exception(QStringLiteral("Erro ao cancelar pedido DAV. \r") + MensagemDe(e));
    }
    c_.ReaproveitaNumero = false;
}

void TDavCancelaFatur::devolve(bool Excluir)
{
    // The order is looked up in the logged branch, not in c_.CodEmpresa, and the record returned
    // carries both key sets: the order's own and the imported DAV's.
    const auto pedido =
        TConsultasCancelamentoPedido(c_.ConexaoNF).PedidoDoDav(sessaoAtual::codigoFilial(), c_.CodPedido, c_.CodCliente);
    // An order that did not come from a DAV ends here, so Excluir has no effect on it.
    if (!pedido.Achou)
        return;

    // A billed DAV with its pre-sale id keeps its delivery as it is.
    if (!(!pedido.IdPreVenda.trimmed().isEmpty() && pedido.TipoPreVenda.trimmed() == u"F"))
        entregas::FLiberaEntregaDocumento(pedido.CodPedidoImportado, QStringLiteral("55"), pedido.CodEmpresaImportado,
                                c_.Conexao);

    // The DavSemPafEcf setting is asked first and, when on, spares the check of the imported
    // document; the reservation is redone only for one confirmed as a DAV.
    if (!c_.PedidoPasso().DavSemPafEcf(c_.CodEmpresa)
        && TVerificaUtilizacaoDoDAV::PedidoEhDAV(c_.Conexao, pedido.CodEmpresaImportado, QStringLiteral("55"),
                                                 pedido.CodPedidoImportado, true)) {
        TVendaBO venda(c_.Conexao);
        venda.RefazReservaDAV(pedido.CodEmpresaImportado, pedido.CodPedidoImportado, pedido.CodEmpresa,
                              pedido.CodPedido);
    }

    // The DAV is read through Conexao and the order through ConexaoNF. Either may come back null:
    // without the order the loop is skipped, without the DAV the helpers below cope on their own.
    const auto dav =
        TPedidocDaoImpl(c_.Conexao).RetornaPedido(pedido.CodEmpresaImportado, QStringLiteral("55"), pedido.CodPedidoImportado);
    const auto ordem = TPedidocDaoImpl(c_.ConexaoNF).RetornaPedido(pedido.CodEmpresa, pedido.TipoPedido, pedido.CodPedido);
    if (ordem && ordem->GetItens()) {
        TConsultasCancelamentoPedido produtos(c_.Conexao);
        const auto& itens = *ordem->GetItens();
        for (int i = 0; i < itens.Count(); ++i) {
            const TPedidoi& item = *itens.GetItem(i);
            // Items imported without a reservation held nothing on the DAV, so there is nothing to
            // restore for them.
            if (!item.GetImportadoComReserva())
                continue;
            // The reservation line is restored for every such item; lots follow only when the
            // product is marked "S" for lot control.
            PRecriaReservaItemDAV(&item, dav.get());
            if (produtos.ControleLote(item.GetCodprod()) == u"S")
                PRecriaLotesItemDAV(item, dav.get(), *ordem);
        }
    }

    // Done last, since the order had to be loadable above. The header goes before its items, both
    // by the context's keys and customer.
    if (Excluir) {
        TPedidocDaoImpl(c_.ConexaoNF).ExcluiPedidoDoCliente(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.CodCliente);
        TPedidoiDaoImpl(c_.ConexaoNF).ExcluiItensDoCliente(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.CodCliente);
    }
}

void TDavCancelaFatur::PRecriaReservaItemDAV(const TPedidoi* Item, const TPedidoc* DAV)
{
    if (!Item || !DAV)
        return;
    TReservascDaoImpl cabecalhos(c_.Conexao);
    // The DAV's reservation header is found by company and order code alone; the order type is not
    // part of the condition.
    const auto cabecalho = cabecalhos.RetornaReservaPorFiltro(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :E AND CODPEDIDO = :P"),
                     {{QStringLiteral("E"), DAV->GetCodempresa()}, {QStringLiteral("P"), DAV->GetCodpedido()}}),
        false);
    TReservasiDaoImpl linhas(c_.Conexao);
    int codigo = 0;
    if (cabecalho) {
        // The line is matched by product, grade and the item id it had in the DAV, so running this
        // twice, or after RefazReservaDAV already restored it, adds no duplicate.
        codigo = cabecalho->GetCodreserva();
        // An item already back in the DAV's reservation stays as it is.
        if (linhas.RetornaItem(codigo, Item->GetCodprod(), Item->GetCodgrade(), Item->GetID_ItemOrigImportacao()))
            return;
    } else {
        // The code is drawn only for the header that is inserted.
        codigo = c_.Reservas().ProximoCodigoReserva();
        TReservasc novo;
        novo.SetCodreserva(codigo);
        novo.SetDatareserva(DAV->GetDatapedido());
        novo.SetCodempresa(DAV->GetCodempresa());
        novo.SetCodcliente(DAV->GetCodcliente());
        novo.SetCodpedido(DAV->GetCodpedido());
        novo.SetTipoPedido(DAV->GetTipopedido());
        novo.SetCodvendedor(DAV->GetCodvendedor());
        novo.SetUsuario(sessaoAtual::nomeUsuario());
        novo.SetCodorc({});
        cabecalhos.Inserir(novo);
    }
    // Without a product code no line is written, though a header created just above stays.
    if (Item->GetCodprod().isEmpty())
        return;
    TReservasi linha;
    linha.SetCodreserva(codigo);
    linha.SetCodprod(Item->GetCodprod());
    linha.SetCodgrade(Item->GetCodgrade());
    linha.SetPreco(Item->GetPrecounit());
    linha.SetQuantidade(Item->GetQuantidade());
    // The line takes the item's id in the DAV rather than its id in this order, which is the value
    // the duplicate check above searches for.
    linha.SetSequencia(Item->GetID_ItemOrigImportacao());
    linha.SetBaixado({});
    linhas.Inserir(linha);
}

void TDavCancelaFatur::PRecriaLotesItemDAV(const TPedidoi& Item, const TPedidoc* DAV, const TPedidoc& Pedido)
{
    try {
        TLotemovbaixaDaoImpl lotes(c_.Conexao);
        // The order's lots of this product are loaded into a list first, so the rows can be
        // deleted one by one while their quantities and dates are still read from memory.
        const auto doPedido = lotes.RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :D AND CODPROD = :P"),
            {{QStringLiteral("E"), Pedido.GetCodempresa()},
             {QStringLiteral("T"), Pedido.GetTipopedido()},
             {QStringLiteral("D"), Pedido.GetCodpedido()},
             {QStringLiteral("P"), Item.GetCodprod()}}));
        if (!doPedido)
            return;
        for (int i = 0; i < doPedido->Count(); ++i) {
            const TLotemovbaixa& lote = *doPedido->GetItem(i);
            lotes.ExcluirChave(Pedido.GetCodempresa(), Pedido.GetTipopedido(), Pedido.GetCodpedido(), Item.GetCodprod(),
                               lote.GetCodlote().trimmed(), Item.GetId_Item());
            // Without a DAV the order's lot row is still gone; it just has nowhere to be moved to.
            if (!DAV)
                continue;
            TLotemovbaixa reserva;
            reserva.SetCodEmpresa(DAV->GetCodempresa());
            reserva.SetTipomov(DAV->GetTipopedido());
            reserva.SetDocumento(DAV->GetCodpedido());
            reserva.SetDoctoorig(DAV->GetCodpedido());
            reserva.SetCodProd(Item.GetCodprod());
            reserva.SetCodCliente(DAV->GetCodcliente());
            reserva.SetDt_movimento(relogio::agora());
            reserva.SetQuantidade(0);
            reserva.SetQuantenviadacons(0);
            reserva.SetQuantfatemcons(0);
            reserva.SetId_item(Item.GetID_ItemOrigImportacao());
            // What the order had taken out becomes reserved again: a lot row of 5 units is
            // recreated with Quantidade 0 and Quantreservada 5, keeping its lot code and dates.
            reserva.SetQuantreservada(lote.GetQuantidade());
            reserva.SetCodlote(lote.GetCodlote());
            reserva.SetDt_Fabricacao(lote.GetDt_Fabricacao());
            reserva.SetDt_Validade(lote.GetDt_Validade());
            reserva.SetQuantPrevista(0);
            reserva.SetID_Lote(0);
            reserva.SetCodLoteOrigem({});
            reserva.SetHoraAlteracaoLote({});
            reserva.SetUsuarioQueAlterouLote({});
            reserva.SetDataAlteracaoLote({});
            // A row the DAV already has for the same lot and item is overwritten, not added to;
            // otherwise a new one is inserted.
            if (lotes.RetornaMovimento(reserva.GetCodEmpresa(), reserva.GetTipomov(), reserva.GetDocumento(),
                                       reserva.GetCodProd(), reserva.GetCodlote(), reserva.GetId_item()))
                lotes.Atualizar(reserva);
            else
                lotes.Inserir(reserva);
        }
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(
            QStringLiteral("Houve um erro ao recriar o movimento de lotes do pedido que importado."), e);
    }
}
