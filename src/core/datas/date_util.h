#pragma once

#include <QDate>
#include <QString>

// Dates typed into masked edits "dd/mm/yyyy": completing them from a
// reference date and validating dates and periods with messages built from
// the field's label. Failures are raised as Exception with the message.
class TDateUtil {
public:
    TDateUtil() = delete;

    // Missing day, month or year taken from Referencia; a year below 100
    // goes to 2000 + year below 61, else to 1900 + year; one of 100 to 999
    // gets 1000 added. Empty when the result is no valid date.
    static QString CompletarData(const QString& Texto, const QDate& Referencia);
    static QString CompletarDataHoje(const QString& Texto);

    // "Janeiro" to "Dezembro"; empty for any other number.
    static QString NomeMes(int Mes);

    // True when Texto is a date; else raises "<Rotulo> não pode ficar em
    // branco." for the empty mask or "<Rotulo> inválida.  ".
    static bool ValidarData(const QString& Texto, const QString& Rotulo);

    // Both dates valid and Inicio before Fim (or equal, with PermiteIgual);
    // the message names the field being left, Qual "Ini" or "Fim".
    static bool ValidarPeriodo(const QString& Inicio, const QString& Fim,
                               const QString& RotuloInicio, const QString& RotuloFim,
                               const QString& Qual, bool PermiteIgual);
};
