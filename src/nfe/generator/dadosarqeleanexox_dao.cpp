/*
 * Loads the whole table into memory, one list entry per row; an empty table gives an empty list.
 */
#include "nfe/generator/dadosarqeleanexox_dao.h"

#include "core/db/sql_query.h"

QStringList TDadosarqeleanexoxDao::RetornaRegistros()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT REGISTRO FROM DADOSARQELEANEXOX");
    q.Open();
    QStringList registros;
    for (; !q.Eof(); q.Next())
        registros << q.Fields(0).AsString();
    q.Close();
    return registros;
}
