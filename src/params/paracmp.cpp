/*
 * Reads the PARACMP row with the inherited Primeiro and checks column names after upper-casing the
 * name asked.
 */
#include "params/paracmp.h"

#include "core/db/sql_connection.h"

TParacmpDao::TParacmpDao(TSQLConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PARACMP")) {}

std::unique_ptr<TParacmp> TParacmpDao::Busca()
{
    return Primeiro();
}

bool TParacmpDao::TemColuna(const QString& Coluna)
{
    return Conexao()->ColunasDaTabela(Tabela()).contains(Coluna.toUpper());
}
