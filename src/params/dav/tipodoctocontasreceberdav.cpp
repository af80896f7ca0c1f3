/*
 * Binds the shared parameter DAO to the TIPODOCTOCONTASRECEBERDAV table, leaving the branch lookup
 * as a first-row read under the common branch condition.
 */
#include "params/dav/tipodoctocontasreceberdav.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

TTipodoctocontasreceberdavDao::TTipodoctocontasreceberdavDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("TIPODOCTOCONTASRECEBERDAV"))
{
}

std::unique_ptr<TTipodoctocontasreceberdav> TTipodoctocontasreceberdavDao::BuscaPorEmpresa(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
