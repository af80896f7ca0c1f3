/*
 * Adds a condition to a statement, and builds the lists such a condition may contain, while the
 * values stay outside the SQL text.
 */
#include "core/db/condicao_sql.h"

#include <QRegularExpression>

QString ComCondicao(QString Base, const TCondicaoSQL& Onde)
{
    if (Onde.Texto.isEmpty())
        return Base;
    static const QRegularExpression comeca(QStringLiteral("^\\s*WHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    if (comeca.match(Onde.Texto).hasMatch())
        return Base + QLatin1Char('\n') + Onde.Texto;
    return Base + QStringLiteral("\n WHERE ") + Onde.Texto;
}

QString ListaEmParametros(const QString& Prefixo, const QStringList& Valores, TCondicaoSQL& Destino)
{
    if (Valores.isEmpty())
        return QStringLiteral("(NULL)");
    QStringList marcas;
    for (qsizetype i = 0; i < Valores.size(); ++i) {
        // Numbering restarts at 0 on each call, so lists sharing one Destino need distinct
        // prefixes: P with eleven values and P1 both produce P10.
        const QString nome = Prefixo + QString::number(i);
        marcas << QLatin1Char(':') + nome;
        Destino.Parametros.append({nome, Valores[i]});
    }
    return QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}
