/*
 * Writes and removes the rows of PedidosAgrupados that tie a merged order to the orders it was
 * made of. Insere adds one source order per call through the query held in insere_, while
 * ExcluiDoPedidoGerado clears a merged order's rows with a single delete. Neither commits, so both
 * stand or fall with what the caller has open on the connection.
 */
#include "invoicing/several_orders/billing/pedidosagrupados_dao.h"

#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "core/db/sql_direto.h"

TPedidosagrupadosDao::TPedidosagrupadosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

// Defined here, where sql_query.h is included, because the unique_ptr needs the complete TSQLQuery
// to destroy it.
TPedidosagrupadosDao::~TPedidosagrupadosDao() = default;

void TPedidosagrupadosDao::Insere(const QString& CodEmpresa, const QString& CodPedidoGerado,
                                  const QString& TipoPedido, const QString& CodPedido,
                                  const QString& CodEmpresaPedido)
{
    // The generated type is fixed in the SQL, so a later delete finds these rows only when it is
    // given "51".
    consultaFatura::executaPreparada(
        insere_, conexao_,
        QStringLiteral("Insert Into PedidosAgrupados (CodEmpresa, TipoPedidoGerado, CodPedidoGerado, "
                       "TipoPedido, CodPedido, CodEmpresaPedido) Values (:PCODEMPRESA, '51', "
                       ":PCODPEDIDOGERADO, :PTIPOPEDIDO, :PCODPEDIDO, :PCODEMPRESAPEDIDO)"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPEDIDOGERADO"), CodPedidoGerado},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODEMPRESAPEDIDO"), CodEmpresaPedido}});
}

void TPedidosagrupadosDao::ExcluiDoPedidoGerado(const QString& CodEmpresa, const QString& TipoPedidoGerado,
                                                const QString& CodPedidoGerado)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM PEDIDOSAGRUPADOS WHERE CODEMPRESA = :E AND CODPEDIDOGERADO = :P "
                                   "AND TIPOPEDIDOGERADO = :T"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedidoGerado},
                     {QStringLiteral("T"), TipoPedidoGerado}});
}
