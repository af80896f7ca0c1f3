/*
 * Lists the rows of CST_IPI as "code - description" texts in code order; an empty table gives an
 * empty list.
 */
#include "invoicing/dialogs/sel_cst_ipi_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QStringList TSelCstIpiBO::Entradas(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODCSTIPI, DESCRICAO FROM CST_IPI ORDER BY 1");
    q.Open();
    QStringList entradas;
    for (; !q.Eof(); q.Next())
        entradas << q.Fields(0).AsString() + QStringLiteral(" - ") + q.Fields(1).AsString();
    return entradas;
}
