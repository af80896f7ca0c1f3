/*
 * Refuses to bill an order that already has an invoice which was not cancelled.
 * FValidaDadosNotaFiscal asks FPedidoJaFaturado, which looks in NFSAIDC by branch, order, order
 * type and customer and shows the alert itself; the caller then only puts the focus on the OK
 * button and answers false.
 */
#include "invoicing/issuing/checagens_fatura.h"

// --- added by Execucao ---

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"

bool TChecagensFatura::FValidaDadosNotaFiscal()
{
    if (FPedidoJaFaturado()) {
        m_.Visao().Focar(QStringLiteral("btOk"));
        return false;
    }
    return true;
}

bool TChecagensFatura::FPedidoJaFaturado()
{
    const QString pedido = m_.Visao().Texto(QStringLiteral("NumOrdem"));
    TSQLQuery q(m_.Conexao());
    // In SQL a NULL CANCELADO compared with 'S' is neither true nor false, so IS NULL has to be
    // asked separately or such invoices would be missed.
    q.SQL() << QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODCLIENTE = :CODCLIENTE "
                              "AND (CANCELADO IS NULL OR UPPER(CANCELADO) <> 'S')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(pedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TMotorFatura::TipoPedidoNota);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(m_.Entrada().Campos().CodCliente);
    q.Open();
    if (q.Eof())
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("O Pedido (") + pedido + QStringLiteral(") já gerou a nota (")
                                + q.FieldByName(QStringLiteral("NUMNF")).AsString() + QStringLiteral(").\r\n")
                                + QStringLiteral("Não será possível emitir uma nova nota fiscal para esse pedido."));
    return true;
}
