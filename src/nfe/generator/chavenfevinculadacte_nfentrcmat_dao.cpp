/*
 * Looks up, with one parameterised query, the access key of the CT-e linked to a supplier's
 * invoice.
 */
#include "nfe/generator/chavenfevinculadacte_nfentrcmat_dao.h"

#include "core/db/sql_query.h"

QString TChavenfevinculadacteNfentrcmatDao::RetornaChaveCTe(const QString& CodEmpresa, const QString& CodFornec,
                                                            const QString& NumeroNF)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CHAVEACESSO FROM CHAVENFEVINCULADACTE_NFENTRCMAT "
                              "WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("F")).SetAsString(CodFornec);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumeroNF);
    q.Open();
    // The key is copied out before Close(), while the row can still be read; without a row the
    // result is an empty string, not an error.
    const QString chave = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString().trimmed();
    q.Close();
    return chave;
}
