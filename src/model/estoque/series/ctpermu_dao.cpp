#include "model/estoque/series/ctpermu_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

double TCtpermuDao::ValorUsadoDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT SUM(VALORUSADO) AS VALOR FROM CTPERMU WHERE CODEMPRESA = :CODEMPRESA "
        "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}
