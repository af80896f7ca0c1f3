/*
 * Loads the PARAPESQ settings from the first row of an unfiltered select into a new model, or
 * gives nullptr when the table is empty.
 */
#include "params/parapesq.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TParapesq> TParapesqDao::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Parapesq ");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto parapesq = std::make_unique<TParapesq>();
    linhaParametros::LerModelo(q, parapesq.get());
    return parapesq;
}
