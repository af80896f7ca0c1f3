/*
 * Lists stock transfers that have left a branch and can still be imported, then the products of a
 * chosen one. Both methods append their SQL to the caller's query, bind the parameters and open
 * it, so the query must arrive with no SQL text, and the caller reads the rows.
 */
#include "invoicing/entrydialogs/imports/consultas_estoque_transito.h"

#include "core/db/sql_query.h"

void TConsultasEstoqueTransito::AbreTransferencias(TSQLQuery& q, const QString& CodEmpresa)
{
    // TRANSFESTOQUE holds a row per product, so the GROUP BY folds a transfer into one line. The
    // COALESCE keeps transfers whose RECIBO is null, which a bare <> would drop.
    q.SQL() << QStringLiteral(
        "SELECT T.DOCUMENTO, T.DATACONFIRMACAO, T.EMPRESAORIGEM, O.NOMEEMPRESA AS NOMEORIGEM, T.EMPRESADESTINO, "
        "D.NOMEEMPRESA AS NOMEDESTINO FROM TRANSFESTOQUE T LEFT JOIN FILIAIS O ON O.CODEMPRESA = T.EMPRESAORIGEM "
        "LEFT JOIN FILIAIS D ON D.CODEMPRESA = T.EMPRESADESTINO WHERE NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE "
        "P.CODTRANSFESTOQUE = T.DOCUMENTO) AND T.EMPRESAORIGEM = :CODEMPRESA AND T.SAIDACONFIRMADA = 'S' AND "
        "COALESCE(T.RECIBO, 'N') <> 'S' GROUP BY T.DOCUMENTO, T.DATACONFIRMACAO, T.EMPRESAORIGEM, O.NOMEEMPRESA, "
        "T.EMPRESADESTINO, D.NOMEEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
}

void TConsultasEstoqueTransito::AbreItens(TSQLQuery& q, const QString& Documento, const QString& CodEmpresa)
{
    q.SQL() << QStringLiteral("SELECT TRANSFESTOQUE.CODPROD, PRODUTO.DESCRICAO, TRANSFESTOQUE.QUANTIDADE FROM "
                              "TRANSFESTOQUE INNER JOIN PRODUTO ON (TRANSFESTOQUE.CODPROD = PRODUTO.CODPROD) WHERE "
                              "TRANSFESTOQUE.DOCUMENTO = :PNDOCUMENTO AND TRANSFESTOQUE.EMPRESAORIGEM = :PCODEMPRESA "
                              "ORDER BY PRODUTO.DESCRICAO");
    q.ParamByName(QStringLiteral("PNDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
}
