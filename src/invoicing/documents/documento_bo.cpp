/*
 * Gives the invoicing screens one entry point to orders, invoices, coupon closings and operation
 * types, and releases an order's stock reservations. The reading methods build a temporary DAO on
 * the shared connection and reduce its answer to an object, a flag or a small code.
 * CancelaReservas works on the caller's connection instead, so its deletions belong to the
 * caller's transaction. Argument order differs between the DAOs, and as the arguments are strings
 * the compiler does not catch a swap.
 */
#include "invoicing/documents/documento_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/fiscal/pdv/encerra.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"

TDocumentoBO* TDocumentoBO::getInstancia()
{
    // Built on the first call and kept until the program ends, so the pointer may be held.
    static TDocumentoBO instancia;
    return &instancia;
}

TTotais* TDocumentoBO::RetornaTotais(const TPedidoc* Pedido, bool Trunca, bool SubtraiDesconto, bool SomaIPI)
{
    // The same object is set up again at each call: a pointer kept from an earlier call then shows
    // the totals of the newer order.
    totais_.Inicializa(Pedido, Trunca, SubtraiDesconto, SomaIPI);
    return &totais_;
}

std::unique_ptr<TPedidoc> TDocumentoBO::RetornaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido, int Modo)
{
    return TPedidocDaoImpl(TConexao::getInstancia()->GetConexao())
        .RetornaPedido(CodEmpresa, TipoPedido, CodPedido, true, {}, false, {}, false, Modo);
}

std::unique_ptr<TColPedidoc> TDocumentoBO::RetornaPedidos(const TFiltros& Filtros,
                                                          const std::function<void(int, int)>& Progresso)
{
    // Adapts the two-number callback to the DAO's signature by dropping its first argument.
    // Without Progresso, aviso stays empty. Capturing by reference is enough because the DAO is a
    // temporary of the return statement.
    std::function<void(void*, int, int)> aviso;
    if (Progresso)
        aviso = [&Progresso](void*, int Total, int Atual) { Progresso(Total, Atual); };
    return TPedidocDaoImpl(TConexao::getInstancia()->GetConexao()).RetornaPedidosVariosPedidos(Filtros, aviso);
}

TNotaDoPedido TDocumentoBO::RetornaNotaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    // This DAO takes the order code first and the branch last, the reverse of this method's own
    // parameters.
    const std::unique_ptr<TNfepedi> link =
        TNfepediDao(TConexao::getInstancia()->GetConexao()).RetornaNotaPedido(CodPedido, TipoPedido, CodEmpresa);
    if (!link)
        return {};
    return {link->GetCodempresa(), link->GetSerie(), link->GetNumnf()};
}

std::unique_ptr<TCdoperc> TDocumentoBO::RetornaOperacao(const QString& CodOper)
{
    return TCdopercDaoImpl(TConexao::getInstancia()->GetConexao()).BuscaPorCodigo(CodOper);
}

bool TDocumentoBO::CupomTruncado(const QString& CodEmpresa, const QString& PDV, const QString& Cupom)
{
    const std::unique_ptr<TEncerra> encerramento =
        TEncerraDaoImpl(TConexao::getInstancia()->GetConexao()).RetornaEncerra(PDV, Cupom, CodEmpresa, false);
    // A coupon with no closing row counts as not truncated.
    return encerramento && encerramento->GetTruncarred() == QLatin1String("T");
}

std::shared_ptr<TNfsaidc> TDocumentoBO::RetornaNotaSaida(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido, const QString& CodCliente)
{
    // The IS NULL test is needed because NULL <> 'S' is not true in SQL, so invoices whose
    // CANCELADO was left unset would drop out.
    const std::shared_ptr<TColNfsaidc> notas = TNfsaidcDao(TConexao::getInstancia()->GetConexao()).RetornaNotas(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                    "AND CODCLIENTE = :CODCLIENTE AND (CANCELADO IS NULL OR CANCELADO <> 'S')"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODCLIENTE"), CodCliente}}),
        true);
    if (!notas || notas->Count() == 0)
        return nullptr;
    // If several invoices match, the first one read is returned; the count test above makes index
    // 0 valid.
    return notas->Compartilhado(0);
}

int TDocumentoBO::TipoGeracaoEncerramento(const TFormaPagamentoMovanta& FormaPagamento)
{
    try {
        const TColPedidos& pedidos = FormaPagamento.Pedidos();
        if (pedidos.Count() == 0)
            return 0;
        // Only the first order is looked at, even when the payment covers several.
        const QString dav = pedidos.GetItem(0)->GetIdDavpv();
        if (dav.trimmed().isEmpty())
            return 0;
        const std::unique_ptr<TDav_encerramento> encerramento =
            TDav_encerramentoDaoImpl(TConexao::getInstancia()->GetConexao()).Retornar(dav, FormaPagamento.CodEmpresa);
        if (!encerramento)
            return 0;
        // Change is tested before credit, so a closing with change 5 and credit 3 gives 1, not 2.
        if (encerramento->GetTrocoGerado() > 0)
            return 1;
        if (encerramento->GetCreditoGerado() > 0)
            return 2;
    } catch (const std::exception&) {
    }
    return 0;
}

void TDocumentoBO::CancelaReservas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido, bool MantemPrevisaoLotes, bool CancelaSeries)
{
    TReservascDaoImpl reservas(Conexao);
    // The header decides for everything: without it, lot and serial reservations are left as they
    // are. The test must come before the deletion below, which removes that header.
    if (!reservas.ExisteReservaPedido(CodEmpresa, CodPedido, TipoPedido))
        return;
    // The reservation DAO takes the order code before the type, while the lot and serial DAOs take
    // the type first.
    reservas.ExcluirReservaPedido(CodEmpresa, CodPedido, TipoPedido);
    TLotemovbaixaDaoImpl(Conexao).ExcluirReservasPedido(CodEmpresa, TipoPedido, CodPedido, MantemPrevisaoLotes);
    if (CancelaSeries)
        TContserDaoImpl(Conexao).ExcluirReservasDocumento(CodEmpresa, TipoPedido, CodPedido);
}
