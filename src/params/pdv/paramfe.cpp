/*
 * Looks up the PARAMFE row of a branch by passing the branch condition to the inherited Primeiro.
 */
#include "params/pdv/paramfe.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

TParamfeDao::TParamfeDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMFE")) {}

std::unique_ptr<TParamfe> TParamfeDao::Busca(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
