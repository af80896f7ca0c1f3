#include "params/dav/formapagtodav.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

TFormapagtodavDaoImpl::TFormapagtodavDaoImpl(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("FORMAPAGTODAV"))
{
}

std::unique_ptr<TFormapagtodav> TFormapagtodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
