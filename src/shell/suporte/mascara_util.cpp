#include "shell/suporte/mascara_util.h"

#include <QRegularExpression>

QString TMascaraUtil::SomenteNumeros(const QString& Texto)
{
    const QString aparado = Texto.trimmed();
    static const QRegularExpression digito(QStringLiteral("\\d"));
    if (!digito.isValid())
        return aparado;
    QString r;
    for (const QRegularExpressionMatch& m : digito.globalMatch(aparado))
        r += m.captured(0);
    return r;
}

QString TMascaraUtil::FormataTelefone(const QString& Texto)
{
    static const QRegularExpression telefone(QStringLiteral("(\\(?\\d{2}\\)?\\s?)?(\\d{4,5}\\-?\\s?\\d{4})"));
    static const QRegularExpression semDdd(QStringLiteral("\\b(\\d{4,5})(|-)(\\d{4})\\b"));
    static const QRegularExpression comDdd(
        QStringLiteral("((0|)([1-9]{2})|)(\\(|)(0|)([1-9]{2})(\\)|)(\\d{4,5})(|-)(\\d{4})\\b"));

    const QString digitos = SomenteNumeros(Texto.trimmed().left(16));
    for (const char* especial : {"0800", "0500", "0300"})
        if (digitos.startsWith(QLatin1String(especial)))
            return digitos;
    if (!telefone.match(digitos).hasMatch())
        return {};

    QString r = digitos;
    if (const QRegularExpressionMatch m = semDdd.match(digitos); m.hasMatch())
        r = m.captured(1) + QLatin1Char('-') + m.captured(3);
    // The area code after an optional trunk 0 and country code, both dropped.
    if (const QRegularExpressionMatch m = comDdd.match(digitos); m.hasMatch())
        r = QLatin1Char('(') + m.captured(6) + QLatin1Char(')') + m.captured(8) + QLatin1Char('-') + m.captured(10);
    return r;
}
