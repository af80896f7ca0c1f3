/*
 * Counts the grouped-document rows that a customer has in one branch for a given original document
 * number, using a single parameterised query on the DAO's connection.
 */
#include "model/pagamentos/titulos/docagrupados_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

int TDocagrupadosDao::ContaDoOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery q(conexao_);
    // COUNT(CODDOCTO) skips rows whose CODDOCTO is NULL: three matches with one NULL give 2. With
    // no match it still returns a row, holding 0.
    q.SQL() << QStringLiteral("SELECT COUNT(CODDOCTO) AS QTDE FROM DOCAGRUPADOS WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PNUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}
