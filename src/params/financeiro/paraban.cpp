/*
 * Binds the base DAO to PARABAN and reads its first row unfiltered.
 */
#include "params/financeiro/paraban.h"

#include "core/db/sql_connection.h"

TParabanDAO::TParabanDAO(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARABAN")) {}

std::unique_ptr<TParabanco> TParabanDAO::Busca()
{
    return Primeiro();
}
