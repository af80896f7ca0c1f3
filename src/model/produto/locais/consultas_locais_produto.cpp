/*
 * Probes, with one query on the caller's connection, whether products kept in a location have
 * stock movements.
 */
#include "model/produto/locais/consultas_locais_produto.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TConsultasLocaisProduto::HaMovimentoNoLocal(const QString& CodLocal, bool PorEstoque)
{
    TSQLQuery q(conexao_);
    // FIRST 1 stops at the first match, since only existence matters; both variants bind the same
    // CODLOCAL parameter.
    q.SQL() << (PorEstoque ? QStringLiteral("SELECT FIRST 1 1 AS HA FROM MVGERAL M WHERE EXISTS (SELECT 1 FROM "
                                            "COMPPROD C WHERE C.CODPROD = M.CODPROD AND C.CODLOCAL = :CODLOCAL)")
                           : QStringLiteral("SELECT FIRST 1 1 AS HA FROM MVGERAL M WHERE EXISTS (SELECT 1 FROM PRODUTO P "
                                            "WHERE P.CODPROD = M.CODPROD AND P.CODLOCAL = :CODLOCAL)"));
    q.ParamByName(QStringLiteral("CODLOCAL")).Value = CodLocal;
    q.Open();
    return !q.IsEmpty();
}
