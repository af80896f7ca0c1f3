// The read of the tax profiles' state rows that the issuing form asks for.
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"

#include "core/db/sql_query.h"

// Finds the row by taxation key and state, without the profile key. The three outputs are assigned
// only after a row is found, so on false they still hold what the caller put in them; a caller
// reusing the variables has to reset them itself.
bool TPerfilimposto_tributacao_ufDAO::LeSTDoEstado(int IdTributacao, const QString& UF, double& Aliquota,
                                                   double& PercBase, double& MVA)
{
    TSQLQuery q(this->Conexao());
    q.SQL() << QStringLiteral("SELECT COALESCE(ALIQICMSST, 0) AS ALIQ, COALESCE(BASEICMSST, 0) AS BASE, "
                              "COALESCE(MVAICMSST, 0) AS MVA FROM PERFILIMPOSTO_TRIBUTACAO_UF "
                              "WHERE ID_PERFILIMPOSTO_TRIBUTACAO = :ID AND UF = :UF");
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(IdTributacao);
    q.ParamByName(QStringLiteral("UF")).SetAsString(UF);
    q.Open();
    if (q.IsEmpty())
        return false;
    Aliquota = q.FieldByName(QStringLiteral("ALIQ")).AsFloat();
    PercBase = q.FieldByName(QStringLiteral("BASE")).AsFloat();
    MVA = q.FieldByName(QStringLiteral("MVA")).AsFloat();
    return true;
}
