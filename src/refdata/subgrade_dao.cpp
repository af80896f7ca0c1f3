/*
 * Finds SUBGRADE rows by code, with or without the division, and builds the text shown for a grade
 * code. The two searches pass a condition to Primeiro, while DescricaoCompleta runs a query of its
 * own because it joins two rows in one string. Values travel as bound parameters, not inside the
 * SQL text.
 */
#include "refdata/subgrade_dao.h"

#include "core/db/sql_query.h"

namespace grades {

TSubgradeDaoImpl::TSubgradeDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SUBGRADE"), {QStringLiteral("CODSUBGRADE"), QStringLiteral("TIPODIVISAO")})
{
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::Busca(const QString& CodSubgrade)
{
    return Primeiro(
        TCondicaoSQL(QStringLiteral("CODSUBGRADE = :CODSUBGRADE"), {{QStringLiteral("CODSUBGRADE"), CodSubgrade}}));
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::BuscaPorDivisao(const QString& CodSubgrade, int TipoDivisao)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODSUBGRADE = :CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"),
                                 {{QStringLiteral("CODSUBGRADE"), CodSubgrade},
                                  {QStringLiteral("TIPODIVISAO"), TipoDivisao}}));
}

void TSubgradeDaoImpl::DescricaoCompleta(const QString& CodGrade, QString& Descricao)
{
    Descricao.clear();
    // ORDER BY 1 sorts on TIPODIVISAO, so the division-1 text comes first. For "0102", PSUB1 is
    // "01" and PSUB2 is "02".
    TSQLQuery& q = Consulta(QStringLiteral("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
                                           " WHERE CODSUBGRADE = :PSUB1 AND TIPODIVISAO = 1"
                                           " UNION"
                                           " SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
                                           " WHERE CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2"
                                           " ORDER BY 1"),
                            TCondicaoSQL({}, {{QStringLiteral("PSUB1"), CodGrade.mid(0, 2)},
                                              {QStringLiteral("PSUB2"), CodGrade.mid(2, 2)}}));
    q.Open();
    for (bool primeira = true; !q.Eof(); q.Next(), primeira = false) {
        const QString texto = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // The prefix goes to the first row read, whichever division it is: with only division 2
        // stored, "0102" still gives "0102 - " and that text.
        Descricao += primeira ? CodGrade + QStringLiteral(" - ") + texto : QStringLiteral(" ") + texto;
    }
    q.Close();
}

}  // namespace grades
