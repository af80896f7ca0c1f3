/*
 * Builds and opens the query that lists a supplier's open payables, each with the balance a
 * purchase return can be written off against.
 */
#include "model/fiscal/devolucoes/consultas_abate_financeiro.h"

#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TConsultasAbateFinanceiro::AbreTitulosNotasEntrada(TSQLQuery& Q, const QString& CodEmpresa,
                                                        const QString& CodFornec)
{
    // The balance is the document's value less payments and discounts: 1000 - 300 - 50 leaves 650.
    // The inner join drops a payable that has no entry invoice with the same branch, supplier and
    // NUMORD.
    Q.SQL() << QStringLiteral(
        "SELECT DOCUPAG.CODEMPRESA, DOCUPAG.TIPODOCTO, DOCUPAG.CODDOCTO, DOCUPAG.CODFORNEC, DOCUPAG.NUMORD, "
        "DOCUPAG.DT_VENCIMENTO, DOCUPAG.VALORDOCTO - DOCUPAG.VALORPAGO - DOCUPAG.VALORDESC AS SALDODOCTO "
        "FROM DOCUPAG INNER JOIN NFENTRC ON NFENTRC.CODEMPRESA = DOCUPAG.CODEMPRESA "
        "AND NFENTRC.CODFORNEC = DOCUPAG.CODFORNEC AND NFENTRC.NUMORD = DOCUPAG.NUMORD "
        "WHERE DOCUPAG.CODEMPRESA = :CODEMPRESA AND DOCUPAG.CODFORNEC = :CODFORNEC "
        "AND DOCUPAG.SITUACAO IN ('1', '3') ORDER BY DOCUPAG.DT_EMISSAO, DOCUPAG.CODDOCTO");
    Q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("CODFORNEC")).SetAsString(CodFornec);
    Q.Open();
}
