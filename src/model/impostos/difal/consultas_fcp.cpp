/*
 * Finds the latest entry invoice item of a product and grade that carries withheld FCP, and turns
 * its totals into amounts per unit inside the SQL itself.
 */
#include "model/impostos/difal/consultas_fcp.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

bool TConsultasFcp::RetornaUltimaEntradaFcp(const QString& CodEmpresa, const QString& CodProd,
                                            const QString& CodGrade, const QDateTime& DataEntrada,
                                            double& BaseRetido, double& ValorAnterior)
{
    TSQLQuery q(conexao_);
    // An item with base 200, FCP 4 and 10 output units gives 20 and 0.4. A quantity of 0 or NULL
    // gives 0 for both instead of a division by zero. VALORFCPST > 0 also drops items where it is
    // NULL, and the descending date order makes FIRST 1 the most recent entry.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 "
        "CASE WHEN COALESCE(I.QTDUNIDSAIDA, 0) = 0 THEN 0 ELSE I.VLRBASEICMS / I.QTDUNIDSAIDA END "
        "AS BASERETIDO, "
        "CASE WHEN COALESCE(I.QTDUNIDSAIDA, 0) = 0 THEN 0 ELSE I.VALORFCPST / I.QTDUNIDSAIDA END "
        "AS VALORANTERIOR "
        "FROM NFENTRC C JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA AND I.CODFORNEC = C.CODFORNEC "
        "AND I.NUMERONF = C.NUMERONF "
        "WHERE C.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE "
        "AND I.VALORFCPST > 0 AND C.DT_ENTRADA <= :DataEntrada "
        "ORDER BY C.DT_ENTRADA DESC");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("DataEntrada")).SetAsDateTime(DataEntrada);
    q.Open();
    // On false both output values keep what the caller had in them.
    if (q.IsEmpty())
        return false;
    BaseRetido = q.FieldByName(QStringLiteral("BASERETIDO")).AsFloat();
    ValorAnterior = q.FieldByName(QStringLiteral("VALORANTERIOR")).AsFloat();
    return true;
}
