/*
 * Answers two yes-or-no questions about a client with queries that ask for a single row, since
 * existence is all that matters. Both compare dates strictly against midnight of the day given, so
 * the caller chooses the cut-off and that day itself never counts.
 */
#include "sales/payment_forms/consultas_cheques_forma_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

bool TConsultasChequesFormaPagamento::DocumentoVencido(const QString& CodCliente, const QString& CodEmpresa,
                                                       const QDate& Dia)
{
    // With Dia on 10 March the limit is 10 March 00:00: a receivable due on the 9th is overdue,
    // one due on the 10th is not.
    db::ValoresSql valores{{u"C"_s, CodCliente}, {u"D"_s, QDateTime(Dia, QTime(0, 0))}};
    // The branch filter exists only in the second statement, so E is added to the values only when
    // that statement runs.
    if (CodEmpresa.isEmpty())
        return db::ExisteLinha(conexao_,
                               u"SELECT FIRST 1 1 FROM DOCUREC WHERE CODCLIENTE = :C AND SITUACAO IN ('1', '3', '5') "
                               "AND DT_VENCIMENTO < :D"_s,
                               valores);
    valores.append({u"E"_s, CodEmpresa});
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM DOCUREC WHERE CODCLIENTE = :C AND CODEMPRESA = :E "
                           "AND SITUACAO IN ('1', '3', '5') AND DT_VENCIMENTO < :D"_s,
                           valores);
}

// Either condition is enough: a returned cheque counts even when its posting mark is "S". Unlike
// DocumentoVencido, this query filters by CodEmpresa even when it is empty.
bool TConsultasChequesFormaPagamento::ChequePendente(const QString& CodCliente, const QString& CodEmpresa,
                                                     const QDate& Dia)
{
    // A cheque whose posting mark is not "S" (blank included) is not settled.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM PRETERC WHERE CODCLIENTE = :C AND CODEMPRESA = :E "
                           "AND (CHDEVOLVIDO = 'S' OR COALESCE(LANCADO, '') <> 'S') AND DT_ENTRADA < :D"_s,
                           {{u"C"_s, CodCliente}, {u"E"_s, CodEmpresa}, {u"D"_s, QDateTime(Dia, QTime(0, 0))}});
}
