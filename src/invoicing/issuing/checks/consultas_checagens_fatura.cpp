/*
 * Counts the goods on an order with a single joined query, so that the billing checks can tell an
 * order of services only from one that also sells products.
 */
#include "invoicing/issuing/checks/consultas_checagens_fatura.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

int TConsultasChecagensFatura::ContaItensProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodCliente)
{
    // The inner join leaves out items whose product no longer exists, and a NULL TIPOPROD fails
    // the comparison, so neither is counted. A NULL CANCELADO counts as live.
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT COUNT(PRODUTO.CODPROD) AS TOTAL FROM PEDIDOI INNER JOIN PRODUTO "
                       "ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO "
                       "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA "
                       "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PRODUTO.TIPOPROD <> 'S' "
                       "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
        consultaFatura::chavePedidoCol(CodEmpresa, TipoPedido, CodPedido)
            + consultaFatura::Parametros{{QStringLiteral("CODCLIENTE"), CodCliente}})));
}
