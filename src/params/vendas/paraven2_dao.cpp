#include "params/vendas/paraven2_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

bool TParaven2Dao::RastreiaSerie()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select RASTREASERIE From ParaVen2");
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("RASTREASERIE")).AsString().trimmed() == QLatin1String("S");
}
