/*
 * Reads the PARAMENTREGA row through the inherited Primeiro and adds no query itself.
 */
#include "params/paramentrega.h"

#include "core/db/sql_connection.h"

TParamentregaDAO::TParamentregaDAO(TSQLConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PARAMENTREGA")) {}

std::unique_ptr<TParamentrega> TParamentregaDAO::Busca()
{
    return Primeiro();
}
