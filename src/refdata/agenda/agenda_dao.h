#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class TCustomConnection;

// A user's agenda (AGENDA): one note per hour slot (6 to 20) and one
// reminder (slot 99) per day. Works on the connection given (not owned), in
// its running transaction if any; database errors reach the caller.
class TAgendaDao {
public:
    static constexpr int HoraLembrete = 99;

    explicit TAgendaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The user's notes of the day by slot.
    QMap<int, QString> Le(const QString& Usuario, const QDate& Data);
    // Writes the day's notes against what Le gave (Gravadas): a stored
    // slot with a non-empty note is updated, one with an empty note is
    // deleted, a non-empty note of a slot not stored is inserted. A note of
    // blanks counts as non-empty.
    void Grava(const QString& Usuario, const QDate& Data, const QMap<int, QString>& Gravadas,
               const QMap<int, QString>& Notas);

    // One row of a period's agenda.
    struct TLinha {
        QDate Data;
        int Hora = 0;
        QString Obrigacao;
    };
    // The user's rows from Inicio to Fim (both included) of the slots
    // given, by date and then slot.
    QList<TLinha> Periodo(const QString& Usuario, const QDate& Inicio, const QDate& Fim, const QList<int>& Horas);

private:
    TCustomConnection* conexao_;
};

// Steps of the agenda's and the calendar's month view: the day is kept
// where the new month has it, else the nearest day the month has by the
// rules of the original calendars (31 becomes 30, February takes its last
// day).
namespace passosCalendario {
bool Bissexto(int Ano);
QDate MesAnterior(const QDate& Data);
QDate MesSeguinte(const QDate& Data);
QDate AnoAnterior(const QDate& Data);
QDate AnoSeguinte(const QDate& Data);
}  // namespace passosCalendario
