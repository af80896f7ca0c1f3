#pragma once

#include <QDate>
#include <QString>

// The period fields of the loans page ("  /  /    " masked edits): what a
// field holds after the user leaves it, and the warning to show.
struct TSaidaDataPeriodo {
    QString Texto;   // the field's new text (empty: the field is emptied)
    QString Aviso;   // the warning, empty when the field is accepted
};

// Whether a masked date text holds nothing but its separators and blanks.
bool DataPeriodoVazia(const QString& Texto);
// The date of a field's text; invalid when it holds no date.
QDate DataDoPeriodo(const QString& Texto);

// Leaving the first (Inicial) or the last date of the period with Texto,
// the other field holding Outro. A blank field takes "01/01/1901" (first) or
// "01/01/2999" (last); any other text is completed into a full date and
// refused with "Data Inválida !" when it is none. With a date in the other
// field, a first date after the last one, or a last date before the first,
// is refused with its warning.
TSaidaDataPeriodo FSaidaDataPeriodo(const QString& Texto, const QString& Outro, bool Inicial);
