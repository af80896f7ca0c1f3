#pragma once

#include <QString>
#include <QVariant>
#include <type_traits>
#include <utility>

// Number routines of the shared library: numbers laid out in fixed-width
// printouts and files, read from typed texts, and divided without failing.
// Numbers are written the Brazilian way (decimal comma, dot between
// thousands) whatever the machine's locale.

// ValorVerdadeiro when Condicao holds, else ValorFalso (both evaluated by the
// caller).
template <typename T, typename U>
std::common_type_t<std::decay_t<T>, std::decay_t<U>> FIIf(bool Condicao, T&& ValorVerdadeiro,
                                                          U&& ValorFalso)
{
    if (Condicao)
        return std::forward<T>(ValorVerdadeiro);
    return std::forward<U>(ValorFalso);
}
inline QVariant FIIf(bool Condicao, const QVariant& ValorVerdadeiro, const QVariant& ValorFalso)
{
    return Condicao ? ValorVerdadeiro : ValorFalso;
}

// Valor through a number pattern of the platform's kind: "0" a digit always
// written, "#" a digit written when significant, the first "." the decimal
// comma, a "," anywhere the dot between thousands, text in quotes and other
// characters before or after the digits written as they stand, and up to
// three sections "positive;negative;zero". Halves go away from zero on the
// exact binary value. Exponent patterns are not supported.
QString formatarMascara(const QString& Mascara, double Valor);

// Valor with Mascara, blanks in front up to the mask's length.
QString FFormataMascara(const QString& Mascara, double Valor);

// Valor with "#" (Decimais 0 or less) or "#." and Decimais zeros, after
// Tamanho zeros, cut to the rightmost Tamanho characters: (6, 2, 12.5) gives
// "012,50"; -12 in 6 gives "000-12"; 0 without decimals gives Tamanho zeros.
QString FFormataNumero(int Tamanho, int Decimais, double Valor);

// 0 for the empty text; else the text without the dots between thousands,
// read with the decimal comma. Raises EConvertError for a text that is no number.
double FValorTexto(const QString& Texto);

// Dividendo / Divisor; 0 when Divisor is 0 or the division fails.
double FDivide(double Dividendo, double Divisor);

// True when Texto is a 32-bit integer.
bool FEhInteiro(const QString& Texto);
