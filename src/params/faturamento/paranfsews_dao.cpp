/*
 * Finds the web-service address of a branch's city hall with one query that goes from the branch
 * to its PREFEITURA and from there to PARANFSEWS.
 */
#include "params/faturamento/paranfsews.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace paranfsews {

QString RetornaURLWebService(TSQLConnection* Conexao, const QString& Codempresa, int TipoWebService, bool Producao)
{
    TSQLQuery q(Conexao);
    // A branch without a row makes the subquery null, which equals no ID_PREFEITURA, so the result
    // is empty. More than one PARANFSE row for the branch would make the statement fail.
    q.SQL() << QStringLiteral("SELECT URLWSPRODUCAO, URLWSHOMOLOGACAO FROM PARANFSEWS WHERE TIPOWEBSERVICE = :TIPO AND "
                              "ID_PREFEITURA = (SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :CODEMPRESA)");
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(TipoWebService);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    const QString url =
        q.IsEmpty() ? QString()
                    : q.FieldByName(Producao ? QStringLiteral("URLWSPRODUCAO") : QStringLiteral("URLWSHOMOLOGACAO"))
                          .AsString();
    q.Close();
    return url;
}

}  // namespace paranfsews
