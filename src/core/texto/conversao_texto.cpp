/*
 * Reads integers, real numbers and day-first dates from typed text. The ler functions answer an
 * empty optional for text they refuse, and the converter functions turn a refusal into an
 * EConvertError quoting the text as received, before trimming.
 */
#include "core/texto/conversao_texto.h"

#include "core/funcoes/relogio.h"
#include "core/texto/formato_br.h"

#include <limits>

namespace conversaoTexto {

namespace {

// Rejects empty text, so a lone sign or a missing date part fails, and rejects digits of other
// scripts, which the c - '0' arithmetic could not handle.
bool soDigitosAscii(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

std::optional<int> lerInteiro(const QString& texto)
{
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativo = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    if (!soDigitosAscii(t))
        return std::nullopt;
    qint64 valor = 0;
    for (QChar c : t) {
        valor = valor * 10 + (c.unicode() - '0');
        // Stopping inside the loop keeps valor from overflowing however long the text is. The
        // extra 1 lets 2147483648 through for the negative case; the check after the sign refuses
        // it when positive.
        if (valor > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negativo)
        valor = -valor;
    if (valor > std::numeric_limits<int>::max() || valor < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(valor);
}

int converterInteiro(const QString& texto)
{
    if (const auto v = lerInteiro(texto))
        return *v;
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
}

double converterReal(const QString& texto)
{
    const QString t = texto.trimmed();
    // The locale would also take its thousands dot; the callers remove it
    // first when they accept it.
    if (!t.contains(QLatin1Char('.'))) {
        if (const auto v = formatoBR::lerNumero(t))
            return *v;
    }
    throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
}

std::optional<QDate> lerData(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    // Without a year the current one applies, so "29/02" is accepted just in leap years.
    if (partes.size() < 2 || partes.size() > 3)
        return std::nullopt;
    int numeros[3] = {0, 0, 0};
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString p = partes[i].trimmed();
        // Day and month take up to two digits and the year up to four, which also keeps toInt
        // within range.
        const qsizetype maximo = i == 2 ? 4 : 2;
        if (!soDigitosAscii(p) || p.size() > maximo)
            return std::nullopt;
        numeros[i] = p.toInt();
    }
    const int anoAtual = relogio::hoje().year();
    int ano = anoAtual;
    if (partes.size() == 3) {
        ano = numeros[2];
        if (partes[2].trimmed().size() <= 2) {
            ano += anoAtual / 100 * 100;
            if (ano < anoAtual - 50)
                ano += 100;
        }
    }
    if (ano < 1)
        return std::nullopt;
    // The text is day first while QDate takes year, month, day. Impossible dates such as 31/02 are
    // refused by isValid.
    const QDate d(ano, numeros[1], numeros[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate converterData(const QString& texto)
{
    if (const auto d = lerData(texto))
        return *d;
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
}

}  // namespace conversaoTexto
