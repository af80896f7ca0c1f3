#include "params/paracmp.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TParacmp> TParacmpDao::Busca()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Paracmp ");
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto paracmp = std::make_unique<TParacmp>();
    linhaParametros::LerModelo(q, paracmp.get());
    return paracmp;
}
