/*
 * Formats and reads numbers through one fixed Brazilian locale, and dates through literal
 * patterns, so the machine's settings play no part.
 */
#include "core/texto/formato_br.h"

namespace formatoBR {

const QLocale& locale()
{
    // Built once, on the first call, and shared by numero and lerNumero.
    static const QLocale br = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::DefaultNumberOptions);
        return l;
    }();
    return br;
}

QString numero(double valor, int casas, bool milhares)
{
    QString texto = locale().toString(valor, 'f', casas);
    // Only the dots go; the decimal comma stays: "1.234.567,50" becomes "1234567,50".
    if (!milhares)
        texto.remove(locale().groupSeparator());
    return texto;
}

QString data(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString dataHora(const QDateTime& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

std::optional<double> lerNumero(const QString& texto)
{
    bool ok = false;
    const double valor = locale().toDouble(texto.trimmed(), &ok);
    if (ok)
        return valor;
    return std::nullopt;
}

QDate lerData(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString cpfCnpj(const QString& texto)
{
    // Only the length is tested, not the characters, so callers pass the bare digits without
    // punctuation.
    const QString c = texto.trimmed();
    if (c.size() == 11)
        return c.left(3) + QLatin1Char('.') + c.mid(3, 3) + QLatin1Char('.') + c.mid(6, 3) + QLatin1Char('-') +
               c.mid(9, 2);
    if (c.size() == 14)
        return c.left(2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/') +
               c.mid(8, 4) + QLatin1Char('-') + c.mid(12, 2);
    return c;
}

}  // namespace formatoBR
