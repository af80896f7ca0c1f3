#pragma once

#include <QString>

// Date routines of the shared library. Dates are texts "dd/mm/yyyy"; the
// empty date of a masked edit is "  /  /    ".

// The pivot for years typed with two digits: below it they belong to the
// 2000s, from it on to the 1900s. The main window sets it from the
// installation's base year when it starts; 0 until then.
int AnoPivo();
void DefinirAnoPivo(int ano);

// Completes a date typed in a "  /  /    " masked edit: a lone day takes the
// current month and year, a day and month the current year, a two-digit
// year its century by AnoPivo, a three-digit year the first digit of the
// current one. A year left with a stray digit is shown as "Período
// inválido." and comes back as typed; so does every text it cannot complete.
QString FCompletaData(const QString& Texto);

// "Janeiro" to "Dezembro"; empty for any other number.
QString FMesExtenso(int Mes);
// As FMesExtenso from the month's text; raises EConvertError when it is no number.
QString FNomeMes(const QString& Mes);

// dd/mm/yyyy as mm/dd/yyyy (a time part kept); empty stays empty.
QString FDataInvertida(const QString& Data);

// True when Texto reads as a date of the short format.
bool FDataValida(const QString& Texto);

// The last day of Data's month, as a date text. Raises EConvertError when
// Data is no date.
QString FUltimoDiaMes(const QString& Data);
