/*
 * Runs one SQL statement per call through a short-lived query on the connection it is given, and
 * hands back values that outlive that query.
 */
#include "support/consultas_teste.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace consultaTeste {

std::unique_ptr<TSQLConnection> conectar(const QString& Caminho)
{
    auto c = std::make_unique<TSQLConnection>();
    c->DefinirBanco(Caminho, QStringLiteral("SYSDBA"), {});
    c->Open();
    return c;
}

void executar(TCustomConnection* Conexao, const QString& Sql)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ExecSQL();
}

QVariant valor(TCustomConnection* Conexao, const QString& Sql)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.Open();
    // Eof right after Open means the result is empty, so Fields(0) is read only when there is a
    // row.
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}

QStringList coluna(TCustomConnection* Conexao, const QString& Sql)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString().trimmed();
    return r;
}

}  // namespace consultaTeste
