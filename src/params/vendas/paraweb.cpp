#include "params/vendas/paraweb.h"

#include "core/db/sql_connection.h"

TParawebDao::TParawebDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAWEB")) {}

std::unique_ptr<TParaweb> TParawebDao::Busca()
{
    return Primeiro();
}
