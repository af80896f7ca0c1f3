/*
 * Runs SQL statements from a text and a list of name and value pairs. The key builders produce
 * such lists under the parameter names the statements use, and vincula binds them by the kind each
 * value holds. Statements are either reopened with a new text or made once and kept, in which case
 * only the values change between runs.
 */
#include "invoicing/issuing/base/consulta_fatura.h"

#include "core/db/field.h"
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
        // Kinds without a case go as text, a plain QDate included, so a date must be given as
        // QDateTime to be bound as one.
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

void executaPreparada(std::unique_ptr<TSQLQuery>& Query, TCustomConnection* Conexao, const QString& Sql,
                      const Parametros& Valores)
{
    // Sql is read only while Query is null; a later call with another text would still run the
    // first one.
    if (!Query) {
        Query = std::make_unique<TSQLQuery>(Conexao);
        Query->SQL() << Sql;
    }
    vincula(*Query, Valores);
    Query->ExecSQL();
}

void reabre(TSQLQuery& Query, const QString& Sql, const Parametros& Valores)
{
    // The old result is closed before its text changes, and the values are bound after the new
    // text is in, since the names are looked up in that statement.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << Sql;
    vincula(Query, Valores);
    Query.Open();
}

Parametros chavePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("C"), CodPedido}};
}

Parametros chavePedidoP(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
            {QStringLiteral("PCODPEDIDO"), CodPedido}};
}

Parametros chavePedidoCol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
            {QStringLiteral("CODPEDIDO"), CodPedido}};
}

Parametros chaveNotaP(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMNF"), NumNf},
            {QStringLiteral("PSERIE"), Serie}};
}

TSQLQuery& TPreparadas::operator[](const QString& Sql)
{
    // The exact text is the key, so two spellings of one statement make two queries. A query found
    // here comes back as its last user left it, with its values and open state.
    std::unique_ptr<TSQLQuery>& q = queries_[Sql];
    if (!q) {
        q = std::make_unique<TSQLQuery>(conexao_);
        q->SQL() << Sql;
    }
    return *q;
}

QStringList textos(const QList<QVariant>& Valores)
{
    QStringList lidos;
    for (const QVariant& v : Valores)
        lidos << db::comoTexto(v);
    return lidos;
}

}  // namespace consultaFatura
