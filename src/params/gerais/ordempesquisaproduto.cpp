#include "params/gerais/ordempesquisaproduto.h"

#include "core/db/sql_connection.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/dao_parametros.h"

#include <exception>

TOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("ORDEMPESQUISAPRODUTO"))
{
}

std::unique_ptr<TColOrdempesquisaproduto> TOrdempesquisaprodutoDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    try {
        auto lista = std::make_unique<TColOrdempesquisaproduto>();
        if (Acrescentar(*lista, parametros::DaFilial(Codempresa),
                        QStringLiteral("ORDEMPESQ"))
            == 0)
            return nullptr;
        return lista;
    } catch (const std::exception&) {
        return nullptr;
    }
}
