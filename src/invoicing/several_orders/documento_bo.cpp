/*
 * Looks up the invoice and the closing behind an order and undoes the order's reservations,
 * leaving the table work to DAOs created for each call. The two lookups read through the shared
 * connection, while the release works on the caller's, so its deletions stand or fall with the
 * caller's transaction. The lookups report "nothing found" by value, as nullptr or 0, and the
 * calls need no particular order.
 */
#include "invoicing/several_orders/documento_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

TDocumentoBO* TDocumentoBO::getInstancia()
{
    // Built on the first call and owned by the function, so callers must not delete the pointer.
    static TDocumentoBO instancia;
    return &instancia;
}

std::shared_ptr<TNfsaidc> TDocumentoBO::RetornaNotaSaida(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido, const QString& CodCliente)
{
    // The explicit IS NULL is needed because NULL <> 'S' is not true in SQL, and invoices never
    // marked would drop out.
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
    return notas->Compartilhado(0);
}

int TDocumentoBO::TipoGeracaoEncerramento(const TFormaPagamentoMovanta& FormaPagamento)
{
    try {
        const TColPedidos& pedidos = FormaPagamento.Pedidos();
        if (pedidos.Count() == 0)
            return 0;
        // Only the first order is consulted, even when the payment covers several.
        const QString dav = pedidos.GetItem(0)->GetIdDavpv();
        if (dav.trimmed().isEmpty())
            return 0;
        const std::unique_ptr<TDav_encerramento> encerramento =
            TDav_encerramentoDaoImpl(TConexao::getInstancia()->GetConexao()).Retornar(dav, FormaPagamento.CodEmpresa);
        if (!encerramento)
            return 0;
        // Change is tested before credit, so a closing that has both answers 1.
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
    if (!reservas.ExisteReservaPedido(CodEmpresa, CodPedido, TipoPedido))
        return;
    reservas.ExcluirReservaPedido(CodEmpresa, CodPedido, TipoPedido);
    TLotemovbaixaDaoImpl(Conexao).ExcluirReservasPedido(CodEmpresa, TipoPedido, CodPedido, MantemPrevisaoLotes);
    if (CancelaSeries)
        TContserDaoImpl(Conexao).ExcluirReservasDocumento(CodEmpresa, TipoPedido, CodPedido);
}
