/*
 * Reads the PARACTB row with the inherited Primeiro; no listed column means no table.
 */
#include "params/paractb.h"

#include "core/db/sql_connection.h"

TParactbDao::TParactbDao(TSQLConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PARACTB")) {}

std::unique_ptr<TParactb> TParactbDao::Busca()
{
    return Primeiro();
}

bool TParactbDao::ExisteTabela()
{
    return !Conexao()->ColunasDaTabela(Tabela()).isEmpty();
}
