#include "params/dav/modelorelatoriodav.h"

#include "core/db/sql_connection.h"
#include "params/dav/col_modelorelatoriodav.h"

TModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("MODELORELATORIODAV"))
{
}

std::unique_ptr<TColModelorelatoriodav> TModelorelatoriodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    auto lista = std::make_unique<TColModelorelatoriodav>();
    if (Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"),
                                         {{QStringLiteral("CODEMPRESA"), Codempresa}}))
        == 0)
        return nullptr;
    return lista;
}
