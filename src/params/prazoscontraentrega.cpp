/*
 * Loads rows of Prazoscontraentrega into a list of models, with BuscaPorEmpresa building the
 * branch filter that Lista runs. No rows gives nullptr, not an empty list, so callers must test
 * the result.
 */
#include "params/prazoscontraentrega.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/col_prazoscontraentrega.h"
#include "params/linha_parametros.h"

std::unique_ptr<TColPrazoscontraentrega> TPrazoscontraentregaDao::BuscaPorEmpresa(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return nullptr;
    // The sort is by position over SELECT *, so it follows the first two columns of the table as
    // created.
    return Lista(TCondicaoSQL(QStringLiteral("WHERE Codempresa = :CODEMPRESA ORDER BY 1,2"),
                              {{QStringLiteral("CODEMPRESA"), Codempresa}}));
}

std::unique_ptr<TColPrazoscontraentrega> TPrazoscontraentregaDao::Lista(const TCondicaoSQL& Filtro)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM Prazoscontraentrega");
    linhaParametros::AcrescentarCondicao(q, Filtro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColPrazoscontraentrega>();
    for (; !q.Eof(); q.Next()) {
        auto item = std::make_unique<TPrazoscontraentrega>();
        linhaParametros::LerModelo(q, item.get());
        // After release the item no longer frees the object; the list holds it.
        lista->Add(item.release());
    }
    return lista;
}
