#pragma once

#include <QDate>
#include <QString>

// The reference period of the ICMS OP credited by an adjustment invoice,
// typed as "mm/yyyy".
class TCreditamentoIcmsOpBO {
public:
    // The refusal of the typed period, empty when it is valid; then Periodo
    // is the first day of its month and Texto is rewritten as "mm/yyyy". A
    // period after the month of Hoje is refused.
    static QString VerificaPeriodo(QString& Texto, const QDate& Hoje, QDate& Periodo);
};
