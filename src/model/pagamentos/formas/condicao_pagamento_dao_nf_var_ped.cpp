// The order installments the several-orders invoices on pre-printed forms
// print when the invoice has no receivables.

#include "model/pagamentos/formas/condicao_pagamento_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// Nothing is written, and an order without a row gives no value at all, which the caller must tell
// apart from a list of 24 empty installments.
std::optional<std::vector<TCondicaoPagamentoDAO::TParcelaPedido>> TCondicaoPagamentoDAO::ParcelasDoPedido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM PARCPEDC WHERE CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido "
                              "AND CODPEDIDO = :PCodPedido");
    q.ParamByName(QStringLiteral("PCodEmpresa")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("PTipoPedido")).Value = TipoPedido;
    q.ParamByName(QStringLiteral("PCodPedido")).Value = CodPedido;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    std::vector<TParcelaPedido> parcelas;
    for (int k = 1; k <= 24; ++k) {
        // The columns carry two-digit suffixes, so k = 3 must read VLRPARC03 and VENCPARC03.
        const QString kk = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const double valor = q.FieldByName(QStringLiteral("VLRPARC") + kk).AsFloat();
        const TField& venc = q.FieldByName(QStringLiteral("VENCPARC") + kk);
        // An entry is added even when its due date is NULL, so position k - 1 of the list stays
        // installment k.
        parcelas.push_back({valor, venc.IsNull() ? std::nullopt : std::optional<QDate>(venc.AsDateTime().date())});
    }
    return parcelas;
}
