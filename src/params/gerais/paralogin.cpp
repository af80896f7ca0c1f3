/*
 * Loads the version service's address and proxy settings from their first row.
 */
#include "params/gerais/paralogin.h"

#include "core/db/sql_connection.h"

TParaloginDao::TParaloginDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARALOGIN")) {}

std::unique_ptr<TParalogin> TParaloginDao::Busca()
{
    return Primeiro();
}
