// The read of the stock movements that the issuing form asks for.
#include "model/estoque/movimento/mvgeral_dao.h"

#include "core/db/sql_query.h"

// Lets the server add up the matching rows, so a document that moved the product in rows of 5 and
// 3 answers 8. The sum is given the alias QUANTIDADE because FieldByName looks it up by that name.
// Neither the day nor the agent narrows the search, so rows of the same document number under
// different agents are added together.
double TMvgeralDao::QuantidadeDoDocumento(const QString& CodEmpresa, const QString& Documento, const QString& TipoMov,
                                          const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "SELECT SUM(QUANTIDADE) AS QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
        "AND TIPOMOV = :TIPOMOV AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("TIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}
