/*
 * Reads one code column of a tax table into a string list; both public queries differ only in
 * their SQL and column name.
 */
#include "registers/settings/consultas_parametros_formulas.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

QStringList formulasCodigos(TSQLConnection* Conexao, const QString& Sql, const QString& Coluna)
{
    QStringList r;
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.Open();
    // Codes go in as stored, neither trimmed nor padded, so a lookup has to use the stored form.
    // An empty table gives an empty list.
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(Coluna).AsString();
    return r;
}

}  // namespace

QStringList TConsultasParametrosFormulas::CodigosCST(TSQLConnection* Conexao)
{
    return formulasCodigos(Conexao, QStringLiteral("Select CST.CodTribut From CST Order By 1"),
                           QStringLiteral("CODTRIBUT"));
}

QStringList TConsultasParametrosFormulas::CodigosCSOSN(TSQLConnection* Conexao)
{
    return formulasCodigos(Conexao, QStringLiteral("Select CSOSN.CodCsosn From CSOSN Order By 1"),
                           QStringLiteral("CODCSOSN"));
}
