/*
 * Loads the delivery settings through the first-row read of the shared parameter DAO base.
 */
#include "params/vendas/paramentrega.h"

#include "core/db/sql_connection.h"

TParamentregaDAO::TParamentregaDAO(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMENTREGA")) {}

std::unique_ptr<TParamentrega> TParamentregaDAO::Busca()
{
    return Primeiro();
}
