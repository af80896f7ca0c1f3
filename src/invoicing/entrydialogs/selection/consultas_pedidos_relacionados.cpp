/*
 * Finds the orders tied to a billing order by going through its invoice: the order selects the
 * invoice, the invoice's number and series select the relation rows, and those lead to the order
 * headers.
 */
#include "invoicing/entrydialogs/selection/consultas_pedidos_relacionados.h"

#include "core/db/sql_query.h"

void TConsultasPedidosRelacionados::AbreRemessasDoFaturamento(TSQLQuery& q, const QString& CodEmpresa,
                                                              const QString& TipoPedido, const QString& CodPedido)
{
    // There is no DISTINCT, so an order comes back once for each matching relation row. The caller
    // gets the query open and reads the rows from it.
    q.SQL() << QStringLiteral(
        "SELECT PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO FROM PEDIDOC INNER JOIN PEDIDOIRELACIONADO ON "
        "PEDIDOIRELACIONADO.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOIRELACIONADO.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOIRELACIONADO.CODPEDIDO = PEDIDOC.CODPEDIDO INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
        "PEDIDOIRELACIONADO.CODEMPRESA AND NFSAIDC.NUMNF = PEDIDOIRELACIONADO.DOCTOORIGEM AND NFSAIDC.SERIE = "
        "PEDIDOIRELACIONADO.COMPDOCTOORIGEM WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.TIPOPEDIDO = "
        ":TIPOPEDIDO AND NFSAIDC.CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
}
