/*
 * Ties the shared parameter DAO to PARAORC and takes its row from Primeiro.
 */
#include "params/paraorc.h"

#include "core/db/sql_connection.h"

TParaorcDao::TParaorcDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAORC")) {}

std::unique_ptr<TParaorc> TParaorcDao::Busca()
{
    return Primeiro();
}
