/*
 * Produces the operation list for one user in a single query, pairing each active operation with
 * whether that user is linked to it. Operations without a link still appear, unmarked.
 */
#include "params/faturamento/consultas_operacoes.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QList<parametros::TOperacaoUsuario> TConsultasOperacoes::OperacoesAtivasMarcadas(TSQLConnection* Conexao,
                                                                                const QString& Usuario)
{
    QList<parametros::TOperacaoUsuario> r;
    TSQLQuery q(Conexao);
    // Counting in a subquery keeps one row per operation whatever the number of links: a count of
    // 0 gives false, and 1 or 2 gives true.
    q.SQL() << QStringLiteral("Select C.CodOper, C.Descricao, "
                              "(Select Count(*) From CdOperC_CadUsua U Where U.CodOper = C.CodOper "
                              "And U.Usuario = :PUsuario) As Marca "
                              "From CdOperC C Where C.Ativo = 'S' Order By C.CodOper");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODOPER")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("MARCA")).AsInteger() > 0});
    return r;
}
