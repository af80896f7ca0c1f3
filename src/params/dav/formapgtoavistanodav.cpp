#include "params/dav/formapgtoavistanodav.h"

#include "core/db/sql_connection.h"
#include "params/dao_parametros.h"

TFormapgtoavistanodavDao::TFormapgtoavistanodavDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("FORMAPGTOAVISTANODAV"))
{
}

std::unique_ptr<TFormapgtoavistanodav> TFormapgtoavistanodavDao::BuscaPorEmpresa(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}
