/*
 * Reads one FORPGTO row by its code, passed as a bound parameter to the base DAO's Primeiro.
 */
#include "params/financeiro/forpgto.h"

#include "core/db/sql_connection.h"

TForpgtoDao::TForpgtoDao(TCustomConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("FORPGTO")) {}

std::unique_ptr<TForpgto> TForpgtoDao::Busca(const QString& CodForma)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODFORMA = :CODFORMA"), {{QStringLiteral("CODFORMA"), CodForma}}));
}
