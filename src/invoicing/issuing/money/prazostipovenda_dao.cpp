/*
 * Keeps the list of payment terms allowed to a sale type as plain pairs of codes. To replace a
 * list, the caller deletes the type's rows first and then inserts the terms one by one, in one
 * transaction if a half-written list must not be seen.
 */
#include "invoicing/issuing/money/prazostipovenda_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QStringList TPrazostipovendaDao::PrazosDoTipoVenda(const QString& CodTVenda)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T");
    q.ParamByName(QStringLiteral("T")).SetAsString(CodTVenda);
    q.Open();
    QStringList prazos;
    // The query has no ORDER BY, so callers can't rely on the order of the terms.
    for (q.First(); !q.Eof(); q.Next())
        prazos << q.Fields(0).AsString();
    return prazos;
}

void TPrazostipovendaDao::ExcluirDoTipoVenda(const QString& CodTVenda)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T"),
                    {{QStringLiteral("T"), CodTVenda}});
}

void TPrazostipovendaDao::Inserir(const QString& CodTVenda, const QString& CodPrazo)
{
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES (:T, :P)"),
                    {{QStringLiteral("T"), CodTVenda}, {QStringLiteral("P"), CodPrazo}});
}
