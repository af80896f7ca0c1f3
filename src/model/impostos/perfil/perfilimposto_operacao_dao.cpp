/*
 * Finds operation rows by profile, and profiles by operation and branch. The first search goes
 * through the inherited single-row read; the second runs its own join, because it needs the
 * profile's active flag and its branch rows as well, and returns keys instead of row objects.
 */
#include "model/impostos/perfil/perfilimposto_operacao_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"

TPerfilimposto_operacaoDAO::TPerfilimposto_operacaoDAO(TCustomConnection* Conexao)
    : TDaoLinhasPerfil(Conexao, QStringLiteral("PERFILIMPOSTO_OPERACAO"), QStringLiteral("TPerfilimposto_operacaoDAO"))
{
}

std::unique_ptr<TPerfilimposto_operacao> TPerfilimposto_operacaoDAO::RetornarPorPerfil(int IdPerfil,
                                                                                      const QString& CodOper)
{
    TCondicaoSQL onde = perfilImposto::DoPerfil(IdPerfil);
    // An empty code adds no condition, so the profile's row with the lowest ID is returned
    // whatever its operation; a code such as "5" restricts the search to that operation.
    if (!CodOper.isEmpty()) {
        onde.Texto += QStringLiteral(" AND CODOPER = :CODOPER");
        onde.Parametros.append({QStringLiteral("CODOPER"), CodOper});
    }
    return Primeiro(onde, QStringLiteral("ID"));
}

std::optional<QStringList> TPerfilimposto_operacaoDAO::RetornaIdsPerfis(const QString& CodOper,
                                                                        const QString& CodEmpresa)
{
    // The inner joins drop inactive profiles and those without the branch. The query states no
    // order, and a profile with two matching operation rows gives its key twice.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO FROM PERFILIMPOSTO_OPERACAO "
                       "INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO "
                       "AND PERFILIMPOSTO.ATIVO = 1 "
                       "INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID "
                       "AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA "
                       "WHERE PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODOPER"), CodOper}}));
    QStringList ids;
    for (q.Open(); !q.Eof(); q.Next())
        ids << QString::number(q.Fields(0).AsInteger());
    q.Close();
    // Callers get either nullopt or a list with at least one key; keys 3 and 7 come back as "3"
    // and "7".
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}
