// What the checks read of the order's items.

#include "core/db/sql_query.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/checagens_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"

bool TChecagensFatura::FNaoExisteItemProduto()
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(PRODUTO.CODPROD) AS TOTAL FROM PEDIDOI INNER JOIN PRODUTO "
                              "ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO "
                              "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA "
                              "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PRODUTO.TIPOPROD <> 'S' "
                              "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(m_.Visao().Texto(QStringLiteral("NumOrdem")));
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TMotorFatura::TipoPedidoNota);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(m_.Entrada().Campos().CodCliente);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 0;
}
