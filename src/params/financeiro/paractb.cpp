/*
 * Binds the base DAO to PARACTB and reads its first row unfiltered.
 */
#include "params/financeiro/paractb.h"

#include "core/db/sql_connection.h"

TParactbDao::TParactbDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARACTB")) {}

std::unique_ptr<TParactb> TParactbDao::Busca()
{
    return Primeiro();
}
