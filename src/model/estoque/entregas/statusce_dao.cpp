/*
 * Reads one status's grid colour through a bound query.
 */
#include "model/estoque/entregas/statusce_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TStatusceDao::RetornaCorGrid(const QString& Evento, QString& Cor)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT STATUSCE.CORGRID FROM STATUSCE WHERE STATUSCE.EVENTO = :PCODSTATUS");
    q.ParamByName(QStringLiteral("PCODSTATUS")).SetAsString(Evento);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Cor is assigned only once a row is found; on false the caller's value stays as it was.
    Cor = q.FieldByName(QStringLiteral("CORGRID")).AsString();
    return true;
}
