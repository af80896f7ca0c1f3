/*
 * Loads the PARAPESQ row and updates chosen columns of it.
 */
#include "params/gerais/parapesq.h"

#include "core/db/sql_connection.h"

TParapesqDao::TParapesqDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAPESQ")) {}

std::unique_ptr<TParapesq> TParapesqDao::Busca()
{
    return Primeiro();
}

int TParapesqDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    // An UPDATE changes nothing in an empty table, so a default row is inserted first.
    if (!Busca())
        InserirCompleto(TParapesq());
    return AtualizarColunas(Valores);
}
