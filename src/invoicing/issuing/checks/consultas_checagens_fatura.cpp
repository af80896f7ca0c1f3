#include "invoicing/issuing/checks/consultas_checagens_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

int TConsultasChecagensFatura::ContaItensProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(PRODUTO.CODPROD) AS TOTAL FROM PEDIDOI INNER JOIN PRODUTO "
                              "ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO "
                              "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA "
                              "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PRODUTO.TIPOPROD <> 'S' "
                              "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}
