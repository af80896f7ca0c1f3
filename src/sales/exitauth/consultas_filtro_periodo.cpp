/*
 * Looks a code up in a register with one parameterised SELECT and, on a hit, hands back the name
 * from the first row read.
 */
#include "sales/exitauth/consultas_filtro_periodo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

bool TConsultasFiltroPeriodo::Existe(const QString& Tabela, const QString& Coluna, const QString& Codigo,
                                     QString* Nome, const QString& ColunaNome) const
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT %1 AS NOME FROM %2 WHERE %3 = :CODIGO"_s.arg(ColunaNome, Tabela, Coluna);
    q.ParamByName(u"CODIGO"_s).SetAsString(Codigo);
    q.Open();
    // On a miss Nome keeps whatever the caller had in it.
    if (q.IsEmpty())
        return false;
    if (Nome)
        *Nome = q.FieldByName(u"NOME"_s).AsString();
    return true;
}
