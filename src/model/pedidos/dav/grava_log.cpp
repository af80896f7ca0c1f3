/*
 * Brings DAV, COO and product numbers given as text to fixed-width digits with leading zeros.
 */
#include "model/pedidos/dav/grava_log.h"

#include "core/texto/conversao_texto.h"

namespace {

qint64 numeroDavDoTexto(const QString& Texto)
{
    bool ok = false;
    const qint64 valor = Texto.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Texto));
    return valor;
}

}  // namespace

QString TGravaLog::NumeroDAV(const QString& Valor)
{
    if (Valor.isEmpty())
        return {};
    // " 123 " becomes "0000000000123", whereas a text of blanks only is not empty and raises
    // EConvertError.
    return QStringLiteral("%1").arg(numeroDavDoTexto(Valor.trimmed()), 13, 10, QLatin1Char('0'));
}

QString TGravaLog::numeroCOO(const QString& Valor)
{
    if (Valor.isEmpty())
        return {};
    return QStringLiteral("%1").arg(conversaoTexto::converterInteiro(Valor), 9, 10, QLatin1Char('0'));
}

// "42" is kept as "000042". The width is a minimum, so "1234567" keeps its seven digits.
void TGravaLog::SetCODPROD(const QString& Valor)
{
    // Service ("S", "ST...") and generic ("P...") codes are no numbers.
    if (Valor.isEmpty() || Valor.startsWith(QLatin1Char('S')) || Valor.startsWith(QLatin1Char('P')))
        codprod_ = Valor.trimmed();
    else
        codprod_ = QStringLiteral("%1").arg(conversaoTexto::converterInteiro(Valor), 6, 10, QLatin1Char('0'));
}
