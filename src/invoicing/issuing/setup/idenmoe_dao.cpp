/*
 * Counts the rows of IDENMOE with one aggregate query on the connection it was given.
 */
#include "invoicing/issuing/setup/idenmoe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

int TIdenmoeDao::ContaMoedas()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS TOTAL FROM IDENMOE");
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}
