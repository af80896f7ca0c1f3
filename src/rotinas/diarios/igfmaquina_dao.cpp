/*
 * Checks whether a machine code exists by selecting it and testing for an empty result; the
 * parameter is named PCodEmpresa but receives the machine code.
 */
#include "rotinas/diarios/igfmaquina_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

bool TIgfmaquinaDao::Existe(const QString& Maquina)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select IgfMaquina.Maquina                 ")
            << QStringLiteral("From IgfMaquina                          ")
            << QStringLiteral("Where IgfMaquina.Maquina = :PCodEmpresa ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Maquina);
    q.Open();
    return !q.IsEmpty();
}
