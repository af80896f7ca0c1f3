// The unit conversion the several-orders billing weighs its goods lines by.

#include "model/produto/unidades/unidades_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

std::optional<std::pair<QString, double>> TUnidadesDao::Conversao(const QString& Unidade)
{
    // A query of its own, so the result does not depend on any other query open on the connection.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT MULTDIVIDE, FATORCONVERSAO FROM UNIDADES WHERE UNIDADE = :U");
    q.ParamByName(QStringLiteral("U")).SetAsString(Unidade);
    q.Open();
    // An unknown unit gives nullopt, which the caller can tell apart from a stored factor of zero.
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("MULTDIVIDE")).AsString(),
                          q.FieldByName(QStringLiteral("FATORCONVERSAO")).AsFloat());
}
