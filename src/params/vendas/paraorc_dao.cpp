/*
 * Loads the quotation settings through the shared base and writes one flag with an update of its
 * own.
 */
#include "params/vendas/paraorc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TParaorcDao::TParaorcDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAORC")) {}

std::unique_ptr<TParaorc> TParaorcDao::Busca()
{
    return Primeiro();
}

void TParaorcDao::GravaMostraHistoricoPesqCli(bool Mostrar)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Update Paraorc  Set ParaOrc.MostraHistoricoPesqCli = :MostraHistoricoPesqCli ");
    // Stored inverted, so 0, also the model's starting value, means the history is shown.
    q.ParamByName(QStringLiteral("MostraHistoricoPesqCli")).Value = Mostrar ? 0 : 1;
    q.ExecSQL();
}
