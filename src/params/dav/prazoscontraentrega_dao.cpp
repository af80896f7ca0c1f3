/*
 * Branch search is a guarded call to Lista, which joins a condition to the base SELECT and turns
 * zero rows into nullptr.
 */
#include "params/dav/prazoscontraentrega.h"

#include "core/db/sql_connection.h"
#include "params/dav/col_prazoscontraentrega.h"

TPrazoscontraentregaDao::TPrazoscontraentregaDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PRAZOSCONTRAENTREGA"))
{
}

std::unique_ptr<TColPrazoscontraentrega> TPrazoscontraentregaDao::BuscaPorEmpresa(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return nullptr;
    // The positions 1,2 count the columns of SELECT *, so the ordering depends on the table's
    // column order.
    return Lista(TCondicaoSQL(QStringLiteral("WHERE Codempresa = :CODEMPRESA ORDER BY 1,2"),
                              {{QStringLiteral("CODEMPRESA"), Codempresa}}));
}

std::unique_ptr<TColPrazoscontraentrega> TPrazoscontraentregaDao::Lista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColPrazoscontraentrega>();
    // The trailing space keeps the condition apart from the table name.
    if (AcrescentarConsulta(*lista, QStringLiteral("SELECT * FROM Prazoscontraentrega ") + Filtro.Texto, Filtro) == 0)
        return nullptr;
    return lista;
}
