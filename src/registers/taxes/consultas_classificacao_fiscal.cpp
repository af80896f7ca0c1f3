/*
 * Counts the products carrying the classification code; COUNT yields one row even without matches,
 * so the first field is read without testing for the end.
 */
#include "registers/taxes/consultas_classificacao_fiscal.h"

#include "core/db/sql_query.h"

bool TConsultasClassificacaoFiscal::UsadaPorProduto(const QString& CodClasfis)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE CODCLASFIS = :CODCLASFIS");
    q.ParamByName(QStringLiteral("CODCLASFIS")).SetAsString(CodClasfis);
    q.Open();
    const bool usada = q.Fields(0).AsInteger() > 0;
    q.Close();
    return usada;
}
