// The reads of the branches that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "refdata/filiais/filiais_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The text is appended to Query's SQL, not put in place of it, so Query must come with an empty
// statement.
void TFiliaisDao::PreparaPeriodoLancamentos(TSQLQuery& Query)
{
    Query.SQL() << QStringLiteral("SELECT LANCINICIO, LANCFIM FROM FILIAIS WHERE CODEMPRESA = :CodEmpresa");
}

QVariant TFiliaisDao::RazaoSocialDaFilial(const QString& CodEmpresa)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT RAZAOSOCIAL FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

void TFiliaisDao::AbreInscricaoEstadual(TSQLQuery& Query, const QString& CodEmpresa)
{
    // Closed and cleared first so that a query that already ran another statement can be used
    // again. Query stays open for the caller to read; for a branch that does not exist it is open
    // and empty.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT INSCEST FROM FILIAIS WHERE CODEMPRESA = :E");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.Open();
}
