#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// Numbers and dates the Brazilian way, whatever the machine's locale:
// decimal comma, dot between thousands, "dd/mm/yyyy".
namespace formatoBR {

const QLocale& locale();

// 1234.5 with 2 places: "1.234,50"; without thousands: "1234,50".
QString numero(double valor, int casas, bool milhares = true);
QString data(const QDate& d);          // "31/01/2024"
QString dataHora(const QDateTime& d);  // "31/01/2024 13:45:00"
// Reads "1.234,50" and "1234,5"; nothing when the text is not a number.
std::optional<double> lerNumero(const QString& texto);
QDate lerData(const QString& texto);   // "31/01/2024"; invalid date otherwise
// A CPF of 11 digits as "123.456.789-01", a CNPJ of 14 as
// "12.345.678/0001-95"; any other text trimmed, as it is.
QString cpfCnpj(const QString& texto);

}  // namespace formatoBR
