/*
 * Prepares and opens the caller's query on PRODCLIENTE, leaving the rows for the caller to read.
 */
#include "core/db/sql_connection.h"
#include "model/produto/cadastro/prodcliente_dao.h"

#include "core/db/sql_query.h"

void TProdclienteDao::AbreDoCliente(TSQLQuery& Query, const QString& CodProd, const QString& CodClienteStatus)
{
    Query.Close();
    // The text is added with <<, so a reused query would otherwise keep its old statement.
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PRODCLIENTE WHERE CODPROD = :P AND CODCLIENTE_STATUS = :S");
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("S")).SetAsString(CodClienteStatus);
    Query.Open();
}
