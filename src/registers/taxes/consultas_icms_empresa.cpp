/*
 * Runs two fixed queries and turns each row into a trimmed code and text pair, which works because
 * both statements alias their columns to CODIGO and TEXTO.
 */
#include "registers/taxes/consultas_icms_empresa.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An Sql without those aliases would give pairs of empty strings, not an error, since the hash
// lookup falls back to a null value.
QList<QPair<QString, QString>> pares(TCustomConnection* Conexao, const QString& Sql)
{
    QList<QPair<QString, QString>> lidos;
    for (const QVariantHash& l : db::TodasLinhas(Conexao, Sql)) {
        lidos.append(qMakePair(l.value(u"CODIGO"_s).toString().trimmed(), l.value(u"TEXTO"_s).toString().trimmed()));
    }
    return lidos;
}

}  // namespace

QList<QPair<QString, QString>> TConsultasIcmsEmpresa::Filiais()
{
    return pares(conexao_, u"SELECT CODEMPRESA AS CODIGO, NOMEEMPRESA AS TEXTO FROM FILIAIS"_s);
}

QList<QPair<QString, QString>> TConsultasIcmsEmpresa::Classificacoes()
{
    return pares(conexao_, u"SELECT CODCLASFIS AS CODIGO, CODNBM AS TEXTO FROM CLASFISC ORDER BY CODNBM"_s);
}
