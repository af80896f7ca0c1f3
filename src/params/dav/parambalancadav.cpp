/*
 * Looks up a branch's scale settings by handing a branch filter to the inherited Primeiro, which
 * yields one row.
 */
#include "params/dav/parambalancadav.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

TParambalancadavDao::TParambalancadavDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAMBALANCADAV"))
{
}

std::unique_ptr<TParambalancadav> TParambalancadavDao::BuscaPorEmpresa(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
