/*
 * Loads the order-entry settings and writes chosen columns without needing a full model, both
 * through the shared base.
 */
#include "params/vendas/paraped.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TParapedDao::TParapedDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAPED")) {}

std::unique_ptr<TParaped> TParapedDao::Busca()
{
    return Primeiro();
}

int TParapedDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return AtualizarColunas(Valores);
}
