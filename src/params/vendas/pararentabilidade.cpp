/*
 * Loads the profitability settings with a caller's filter.
 */
#include "params/vendas/pararentabilidade.h"

#include "core/db/sql_connection.h"

TPararentabilidadeDao::TPararentabilidadeDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARARENTABILIDADE"))
{
}

std::unique_ptr<TPararentabilidade> TPararentabilidadeDao::Busca(const TCondicaoSQL& Filtro)
{
    // "AND X = :X" becomes "1=1 AND X = :X", and a blank filter still leaves a valid condition.
    return Primeiro(TCondicaoSQL(QStringLiteral("1=1 ") + Filtro.Texto, Filtro.Parametros));
}
