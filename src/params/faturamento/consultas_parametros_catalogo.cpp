/*
 * Answers small lookups for the billing parameters directly from the database, keeping no results
 * between calls. Missing rows come back as an empty list, an empty text or false.
 */
#include "params/faturamento/consultas_parametros_catalogo.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

QStringList TConsultasParametrosCatalogo::OperacoesDosTipos(const QStringList& Tipos)
{
    QStringList itens;
    QStringList marcas;
    QList<QPair<QString, QVariant>> valores;
    // Each kind gets its own numbered placeholder, so the values stay out of the SQL text: {"1",
    // "B"} becomes IN (:TIPO0, :TIPO1), with TIPO0 bound to "1" and TIPO1 to "B".
    for (int i = 0; i < Tipos.size(); ++i) {
        marcas << u":TIPO%1"_s.arg(i);
        valores.append({u"TIPO%1"_s.arg(i), Tipos.at(i)});
    }
    // Without kinds the clause would read IN (), which is not valid SQL, so the query is skipped.
    if (marcas.isEmpty())
        return itens;
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, u"SELECT CODOPER, DESCRICAO FROM CDOPERC WHERE TPOPERACAO IN ("_s + marcas.join(u", "_s) + u")"_s,
        valores);
    for (const QVariantHash& l : linhas)
        itens << l.value(u"CODOPER"_s).toString().trimmed() + u" -- "_s + l.value(u"DESCRICAO"_s).toString().trimmed();
    return itens;
}

QString TConsultasParametrosCatalogo::RegimeTributario(const QString& CodEmpresa)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, u"SELECT REGIMETRIBUTARIO FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}});
    return linhas.isEmpty() ? QString() : linhas.first().value(u"REGIMETRIBUTARIO"_s).toString().trimmed();
}

bool TConsultasParametrosCatalogo::ExisteItemPerfilImposto()
{
    // COUNT gives one row even for an empty table, so the value is then 0 and the answer false.
    return db::PrimeiroValor(conexao_, u"SELECT COUNT(*) AS QTD FROM PERFILIMPOSTO_ITENS"_s).toInt() > 0;
}
