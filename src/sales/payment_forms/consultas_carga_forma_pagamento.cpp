/*
 * Runs three independent queries through the direct SQL helpers: a credit total, one customer
 * field and a list of payment forms. Customer and branch codes travel as named parameters, and
 * nothing is kept between calls.
 */
#include "sales/payment_forms/consultas_carga_forma_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

double TConsultasCargaFormaPagamento::SaldoCredito(const QString& CodCliente, const QString& CodEmpresa)
{
    db::ValoresSql valores{{u"C"_s, CodCliente}};
    QString filial;
    if (!CodEmpresa.isEmpty()) {
        filial = u" AND CODEMPRESA = :E"_s;
        valores.append({u"E"_s, CodEmpresa});
    }
    // Both totals come from one pass over CREDITOS. Movements of 100 and 50 marked "C" and one of
    // 30 marked "M" give 150 less 30, a balance of 120; other marks add to neither sum.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        u"SELECT SUM(IIF(TIPOREGISTRO = 'C', VALORMOVIMENTO, 0)) AS GERADO, "
        "SUM(IIF(TIPOREGISTRO = 'M', VALORMOVIMENTO, 0)) AS USADO FROM CREDITOS WHERE CODCLIENTE = :C"_s +
            filial,
        valores);
    return l.Real("GERADO") - l.Real("USADO");
}

std::optional<QString> TConsultasCargaFormaPagamento::FormasLiberadas(const QString& CodCliente)
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_, u"SELECT FORMAPGTOLIBERADO FROM CLIENTE WHERE CODCLIENTE = :C"_s, {{u"C"_s, CodCliente}});
    // Keeps an unknown customer apart from one whose field is empty, which returns a text.
    if (l.Vazia())
        return std::nullopt;
    return l.Texto("FORMAPGTOLIBERADO");
}

QList<QPair<QString, int>> TConsultasCargaFormaPagamento::TiposFormas()
{
    QList<QPair<QString, int>> formas;
    for (const QVariantHash& r : db::TodasLinhas(conexao_, u"SELECT CODFORMA, TIPOPAGTO FROM FORPGTO"_s))
        formas.append({db::TextoDaLinha(r, u"CODFORMA"_s).trimmed(), db::InteiroDaLinha(r, u"TIPOPAGTO"_s)});
    return formas;
}
