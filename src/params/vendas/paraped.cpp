#include "params/vendas/paraped.h"

#include "core/db/sql_connection.h"

TParapedDao::TParapedDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAPED")) {}

std::unique_ptr<TParaped> TParapedDao::Busca()
{
    return Primeiro();
}
