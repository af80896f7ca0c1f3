/*
 * Answers three questions about orders and exchanges, each with its own short-lived query on the
 * shared connection. Nothing is written or cached, so an answer reflects what the caller's
 * transaction sees at that moment.
 */
#include "sales/exchanges/consultas_trocas_gravacao.h"

#include "core/db/sql_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

int TConsultasTrocasGravacao::FormasPagamentoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    // Each row adds one per form above zero: 50 in cash and 30 on card give 2, and two such rows
    // give 4. The inner COALESCEs count a null value as unused; the outer one turns the null sum
    // of no rows into 0.
    q.SQL() << QStringLiteral(
        "SELECT COALESCE(SUM(IIF(COALESCE(VLRRECEBER, 0) > 0, 1, 0) + IIF(COALESCE(VLRDINHEIRO, 0) > 0, 1, 0) "
        "+ IIF(COALESCE(VLRCARTAO, 0) > 0, 1, 0) + IIF(COALESCE(VLRCONVENIO, 0) > 0, 1, 0) "
        "+ IIF(COALESCE(VLRBANCO, 0) > 0, 1, 0)), 0) FROM ENCEFAT "
        "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

bool TConsultasTrocasGravacao::NotaDoPedido(const QString& CodPedido, TNotaCupom& Nota)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF, CODOPER, CODTURNO FROM NFSAIDC WHERE CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    // Nota is left untouched when nothing is found, so the caller must look at the result first.
    if (q.Eof())
        return false;
    Nota.Numnf = q.Fields(0).AsString();
    Nota.Codoper = q.Fields(1).AsString();
    Nota.Codturno = q.Fields(2).AsString();
    return true;
}

bool TConsultasTrocasGravacao::NotaVariosPedidosDaTroca(const QString& IdTroca)
{
    TSQLQuery q(conexao_);
    // All three origin columns must match one order of the invoice. An item with a null among them
    // never matches, so lines without an origin do not count.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 1 FROM NFEPEDI N WHERE EXISTS (SELECT 1 FROM TROCA_ITEM I WHERE I.IDTROCA = :IDTROCA "
        "AND I.CODEMPRESADOCTOORIGEM = N.CODEMPRESAPEDIDO AND I.TIPODOCTOORIGEM = N.TIPOPEDIDO "
        "AND I.CODDOCTOORIGEM = N.CODPEDIDO)");
    q.ParamByName(QStringLiteral("IDTROCA")).SetAsString(IdTroca);
    q.Open();
    return !q.Eof();
}
