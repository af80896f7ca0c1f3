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
