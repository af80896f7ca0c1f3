/*
 * Answers whether a group and subgroup pair is stored in GRUPOSNAOVALIDAEST, using a parameterised
 * lookup. No column is read: the presence of a row is the whole answer.
 */
#include "model/estoque/reservas/gruposnaovalidaest_dao.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TGruposnaovalidaestDao::Existe(const QString& CodGrupo, const QString& CodSubGrupo)
{
    TSQLQuery isento(conexao_);
    isento.SQL() << QStringLiteral(
        "SELECT * FROM GRUPOSNAOVALIDAEST WHERE CODGRUPO = :PCodGrupo AND CODSUBGRUPO = :PCodSubGrupo");
    isento.ParamByName(QStringLiteral("PCodGrupo")).SetAsString(CodGrupo);
    isento.ParamByName(QStringLiteral("PCodSubGrupo")).SetAsString(CodSubGrupo);
    isento.Open();
    return !isento.IsEmpty();
}
