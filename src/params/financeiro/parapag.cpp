/*
 * Reads the payables row through the base class, adding no condition.
 */
#include "params/financeiro/parapag.h"

#include "core/db/sql_connection.h"

TParapagDao::TParapagDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAPAG")) {}

std::unique_ptr<TParapag> TParapagDao::Busca()
{
    return Primeiro();
}
