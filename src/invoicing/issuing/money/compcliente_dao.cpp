/*
 * Reopens the caller's query on the accounting complement of one customer, closing it and clearing
 * its text first so that it can be used again and again.
 */
#include "core/db/sql_connection.h"
#include "invoicing/issuing/money/compcliente_dao.h"

#include "core/db/sql_query.h"

void TCompclienteDao::AbreDoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM COMPCLIENTE WHERE CODEMPRESA = :E AND CODCLIENTE = :C");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.Open();
}
