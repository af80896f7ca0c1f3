/*
 * Builds, binds and runs one statement per call: primeiroValor and executa each create their own
 * query, pass the values through vincula and then open or execute it, so no query outlives the
 * call.
 */
#include "invoicing/issuing/consulta_fatura.h"

#include "core/db/sql_connection.h"

namespace consultaFatura {

void vincula(TSQLQuery& Query, const Parametros& Valores)
{
    for (const auto& [nome, valor] : Valores) {
        TParam& p = Query.ParamByName(nome);
        // A value left unset (no date, say) goes to the server as NULL.
        if (!valor.isValid()) {
            p.Clear();
            continue;
        }
        // The type held by the variant decides how the parameter is bound; a value outside these
        // three cases, a plain QDate or a 64-bit integer for example, goes to the server as text.
        switch (valor.typeId()) {
            case QMetaType::QDateTime:
                p.SetAsDateTime(valor.toDateTime());
                break;
            case QMetaType::Int:
                p.SetAsInteger(valor.toInt());
                break;
            case QMetaType::Double:
                p.SetAsFloat(valor.toDouble());
                break;
            default:
                p.SetAsString(valor.toString());
                break;
        }
    }
}

QVariant primeiroValor(TSQLConnection* Conexao, const QString& Sql, const Parametros& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    vincula(q, Valores);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v;
}

int executa(TSQLConnection* Conexao, const QString& Sql, const Parametros& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    vincula(q, Valores);
    q.ExecSQL();
    return q.RowsAffected();
}

}  // namespace consultaFatura
