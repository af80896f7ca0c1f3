// The reads of the units that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/produto/unidades/unidades_dao.h"

#include "core/db/sql_query.h"

void TUnidadesDao::AbreUnidade(TSQLQuery& Query, const QString& Unidade)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM UNIDADES WHERE UNIDADE = :U");
    Query.ParamByName(QStringLiteral("U")).SetAsString(Unidade);
    Query.Open();
}
