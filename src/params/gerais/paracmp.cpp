/*
 * Ties the purchasing parameters to their table and loads the first row.
 */
#include "params/gerais/paracmp.h"

#include "core/db/sql_connection.h"

TParacmpDao::TParacmpDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARACMP")) {}

std::unique_ptr<TParacmp> TParacmpDao::Busca()
{
    return Primeiro();
}
