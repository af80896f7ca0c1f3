#pragma once

#include "core/funcoes/excecao.h"

#include <QDate>
#include <QString>
#include <optional>

// Texts typed by users read as integers, floats and dates the way the
// program's routines expect: blanks around the text ignored, dates in the
// short format "dd/mm/yyyy", numbers with the Brazilian decimal comma.

// A text that is not the number or date asked for.
class EConvertError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EConvertError"; }
};

namespace conversaoTexto {

// A 32-bit integer: optional sign and decimal digits, blanks around allowed.
std::optional<int> lerInteiro(const QString& texto);
// As lerInteiro; raises EConvertError when the text is no integer.
int converterInteiro(const QString& texto);

// A float with the decimal comma ("1234,56", "-0,5", "1,5E3"); no thousands
// separator. Raises EConvertError when the text is no number.
double converterReal(const QString& texto);

// A date in the short format: day and month of one or two digits, a year of
// one to four digits ("5/3/2024", "05/03/24"); without a year the current
// year. Years of one or two digits fall within the 50 years around today.
std::optional<QDate> lerData(const QString& texto);
// As lerData; raises EConvertError when the text is no date.
QDate converterData(const QString& texto);

}  // namespace conversaoTexto
