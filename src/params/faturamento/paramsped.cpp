/*
 * Looks up a branch's PARAMSPED row by passing the CODEMPRESA condition to the base DAO's
 * single-row read.
 */
#include "params/faturamento/paramsped.h"

#include "core/db/sql_connection.h"

TParamspedDao::TParamspedDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAMSPED"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TParamsped> TParamspedDao::Busca(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
