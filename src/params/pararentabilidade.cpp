/*
 * Loads the first PARARENTABILIDADE row that meets the caller's condition, or gives nullptr when
 * none does.
 */
#include "params/pararentabilidade.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TPararentabilidade> TPararentabilidadeDao::Busca(const TCondicaoSQL& Filtro)
{
    TSQLQuery q(conexao_);
    // The always-true test gives the condition appended next a WHERE clause to continue.
    q.SQL() << QStringLiteral("SELECT * FROM Pararentabilidade WHERE 1=1");
    linhaParametros::AcrescentarCondicao(q, Filtro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto modelo = std::make_unique<TPararentabilidade>();
    linhaParametros::LerModelo(q, modelo.get());
    return modelo;
}
