/*
 * Answers two questions about a product's tax profiles, each with one joined statement on the
 * connection given at construction. One counts the product's links, the other collects the FCP
 * rates of a state. Both bind the caller's codes as parameters and write nothing to the database.
 */
#include "model/impostos/perfil/consultas_perfil_imposto.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"

// Each half of the union gives one row with its own count and 0 in the other's column, so the
// outer SUM folds both into a single row. With 3 items naming the product and 2 joined rows for
// the operation, the halves (3, 0) and (0, 2) give Perfil 3 and Operacao 2. Inactive profiles
// count too, as ATIVO is not tested.
void TConsultasPerfilImposto::ContaPerfisProduto(const QString& Codempresa, const QString& Codprod,
                                                 const QString& Codoper, int& Perfil, int& Operacao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT SUM(PERFIL) AS PERFIL, SUM(OPERACAO) AS OPERACAO FROM ("
        " SELECT COUNT(*) AS PERFIL, 0 AS OPERACAO FROM PERFILIMPOSTO_ITENS WHERE CODPROD = :CODPROD"
        " UNION ALL"
        " SELECT 0 AS PERFIL, COUNT(*) AS OPERACAO FROM PERFILIMPOSTO_OPERACAO O"
        " INNER JOIN PERFILIMPOSTO_FILIAL F ON F.ID_PERFILIMPOSTO = O.ID_PERFILIMPOSTO"
        " INNER JOIN PERFILIMPOSTO_ITENS I ON I.ID_PERFILIMPOSTO = O.ID_PERFILIMPOSTO"
        " WHERE O.CODOPER = :CODOPER AND F.CODEMPRESA = :CODEMPRESA AND I.CODPROD = :CODPROD)");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("CODOPER")).SetAsString(Codoper);
    q.Open();
    // The outputs are set only after the query has opened, so a failure there leaves the caller's
    // values untouched.
    Perfil = q.FieldByName(QStringLiteral("PERFIL")).AsInteger();
    Operacao = q.FieldByName(QStringLiteral("OPERACAO")).AsInteger();
}

// Gives one entry per joined row, in no fixed order and with repeated rates kept. An empty list
// means no active profile matched, while a 0 in it means a profile matched with a rate of 0 or
// null.
QList<double> TConsultasPerfilImposto::RetornaAliquotasFcp(const QString& Uf, const QString& Codempresa,
                                                           const QString& Codprod, const QString& Codoper)
{
    QList<double> aliquotas;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(TUF.ALIQFCP, 0) AS ALIQFCP FROM PERFILIMPOSTO P "
                              "JOIN PERFILIMPOSTO_TRIBUTACAO_UF TUF ON TUF.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_FILIAL F ON F.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_ITENS I ON I.ID_PERFILIMPOSTO = P.ID "
                              "JOIN PERFILIMPOSTO_OPERACAO O ON O.ID_PERFILIMPOSTO = P.ID "
                              "WHERE P.ATIVO = 1 AND TUF.UF = :UF AND F.CODEMPRESA = :CODEMPRESA "
                              "AND I.CODPROD = :CODPROD AND O.CODOPER = :CODOPER");
    q.ParamByName(QStringLiteral("UF")).SetAsString(Uf);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("CODOPER")).SetAsString(Codoper);
    q.Open();
    for (; !q.Eof(); q.Next())
        aliquotas << q.FieldByName(QStringLiteral("ALIQFCP")).AsFloat();
    return aliquotas;
}
