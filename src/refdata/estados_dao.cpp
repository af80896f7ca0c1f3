#include "refdata/estados_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TEstadosDao::TEstadosDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("ESTADOS"), {QStringLiteral("ESTADO")})
{
}

std::unique_ptr<TEstados> TEstadosDao::Busca(const QString& Estado)
{
    auto estado = Primeiro(TCondicaoSQL(QStringLiteral("ESTADO = :ESTADO"), {{QStringLiteral("ESTADO"), Estado}}));
    LiberarConsultas();
    return estado;
}

std::unique_ptr<TColEstados> TEstadosDao::Lista()
{
    auto estados = std::make_unique<TColEstados>();
    const int lidos = Acrescentar(*estados, Consulta(QStringLiteral("Select * From Estados ")), db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    if (lidos == 0)
        return nullptr;
    return estados;
}
