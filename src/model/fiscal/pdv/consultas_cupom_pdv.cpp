#include "model/fiscal/pdv/consultas_cupom_pdv.h"

#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TConsultasCupomPdv::AbreItensRetencao(TSQLQuery& Q, const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& CodCliente)
{
    Q.SQL() << QStringLiteral(
        "SELECT CLIENTE.RETEMPISCONFIS, CADSEGM.RETEMPISCOFINS, PRODUTO.TIPOPROD, PRODUTODETALHE.ALIQPIS, "
        "PRODUTODETALHE.ALIQCOFINS FROM PEDIDOC "
        "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE "
        "LEFT JOIN CADSEGM ON CADSEGM.CODSEGMENTO = CLIENTE.CODSEGMENTO "
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "LEFT JOIN PRODUTODETALHE ON PRODUTODETALHE.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' AND PEDIDOC.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOC.CODCLIENTE = :CODCLIENTE AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    Q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    Q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Q.Open();
}
