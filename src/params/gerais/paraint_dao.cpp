/*
 * Tells whether one switch of the integration settings is on.
 */
#include "params/gerais/paraint_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

bool TParaintDao::Marcado(const QString& Campo)
{
    TSQLQuery q(conexao_);
    // A column name cannot be a bound parameter, so Campo becomes part of the statement.
    q.SQL() << QStringLiteral("SELECT FIRST 1 %1 FROM PARAINT").arg(Campo);
    q.Open();
    return !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
}
