/*
 * Finds the service order behind a sales order by joining the order's header to its closing record
 * and returning the header's id.
 */
#include "core/negocio/consultas_ordem_servico.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"

QString TConsultasOrdemServico::IdOSDoPedido(TCustomConnection* Conexao, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& CodCliente,
                                             const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // CODPEDIDO is tested on the closing record and the other three filters on the header, so an
    // order not yet closed never matches. Without an ORDER BY, which id FIRST 1 returns among
    // several is up to the database.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 C.IDOS_OSCABECALHO FROM OS_OSCABECALHO C "
        "INNER JOIN OS_OSENCERRAMENTO E ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO "
        "WHERE C.TIPOPEDIDO = :TIPOPEDIDO AND E.CODPEDIDO = :CODPEDIDO AND C.CODCLIENTE = :CODCLIENTE "
        "AND C.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("IDOS_OSCABECALHO")).AsString();
}
