#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

// The update scheduled in VERSOESCAB (DT_AGENDAMENTO, HR_AGENDAMENTO,
// USUARIOAGENDOUATUALIZACAO): the checks and the write of the schedule form
// "Agendar atualização de versão", and the watch every running copy of the
// program keeps on it.

// The warning due at the moment Agora: the text to show when the scheduled
// update begins exactly five minutes later (same day, hour and minute),
// otherwise empty. Reads on a private connection of its own, closed before
// it returns; every failure (no row, another day, a time that does not
// convert, no database) reads as no warning.
QString MensagemAtualizacaoAgendada(const QDateTime& Agora);

// The watcher's tick (the main window runs it every 60000 ms on the main
// thread): shows the warning of MensagemAtualizacaoAgendada for the
// program's clock, if any. True when it warned.
bool VerificaAgendamento();

// The date field of the form. An empty field (blanks and the mask's
// characters) is filled with today and accepted; a date is completed with the
// pivot year of PARACAD.AnoBase, must be valid, not before today and not
// after today plus PARADIV "DIASPARAATUALIZAR" days. Texto gets the date as
// accepted; a refusal shows its warning with the focus on Campo.
bool FValidaDataAgendamento(QString& Texto, QWidget* Campo = nullptr);

// The time field "HH:MM" for the date given: required, a valid time, and on
// today not before the current minute. A refusal shows its warning with the
// focus on Campo.
bool FValidaHoraAgendamento(const QString& Hora, const QDate& Data, QWidget* Campo = nullptr);

// Writes the schedule into every row of VERSOESCAB in transaction 1 of the
// business layer (00:15 is stored as 00:16). True when a row changed; a
// failure is rolled back and raised as "Erro ao agendar atualização.\rMotivo: ".
bool FGravaAgendamento(const QDate& Data, const QString& Hora, const QString& Usuario);
