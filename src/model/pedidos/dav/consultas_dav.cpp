/*
 * Looks up whether a customer's quote has reached an invoice, joining orders to invoices on
 * branch, order type and order code. One row is enough to answer yes, so the query stops at the
 * first; no row at all gives false.
 */
#include "model/pedidos/dav/consultas_dav.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TConsultasDav::OrcamentoFaturado(const QString& Codempresa, const QString& Codorc, const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 P.CODPEDIDO FROM PEDIDOC P JOIN NFSAIDC N ON "
                              "N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO AND "
                              "N.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESAORC = :CODEMPRESA AND "
                              "P.CODORC = :CODORC AND P.CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa.trimmed());
    q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc.trimmed());
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente.trimmed());
    q.Open();
    return !q.Eof();
}
