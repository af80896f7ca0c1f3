// The reads of the cities that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "refdata/localidades/cidades_dao.h"

#include "core/db/sql_query.h"

void TCidadesDao::AbreCidadeEstado(TSQLQuery& Query, const QString& CodCidade)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CIDADE, ESTADO FROM CIDADES WHERE CODCIDADE = :CODCIDADE");
    Query.ParamByName(QStringLiteral("CODCIDADE")).SetAsString(CodCidade);
    Query.Open();
}
