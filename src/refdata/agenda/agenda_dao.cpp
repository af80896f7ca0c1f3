/*
 * Reads and writes the Agenda rows of one user's day, fetches a period's rows for printing, and
 * steps dates by a month or a year for the calendar panel. The statements address a day as
 * midnight of its date, so rows are found only when stored that way. Grava does not look at the
 * table: it picks its statement for a slot from the map an earlier Le returned, so the two belong
 * together. It runs up to one statement per slot and opens no transaction, which leaves
 * all-or-nothing saving to the caller.
 */
#include "refdata/agenda/agenda_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

#include <QDateTime>

namespace {

// Binds the key that the three statements of Grava share. The note's text is bound apart because
// the Delete has no such parameter.
void parametrosAgenda(TSQLQuery& Q, const QString& Usuario, const QDate& Data, int Hora)
{
    Q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    Q.ParamByName(QStringLiteral("PData")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    Q.ParamByName(QStringLiteral("PHora")).SetAsInteger(Hora);
}

}  // namespace

// A slot without a row is missing from the map rather than present with an empty text, and Grava
// relies on that to choose between Insert and Update.
QMap<int, QString> TAgendaDao::Le(const QString& Usuario, const QDate& Data)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Usuario, DataAgen, Hora, Obrigacao") << QStringLiteral("From Agenda")
            << QStringLiteral("Where (Usuario = :PUsuario) And (DataAgen = :PData)");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PData")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.Open();
    QMap<int, QString> notas;
    for (q.First(); !q.Eof(); q.Next())
        notas.insert(q.FieldByName(QStringLiteral("HORA")).AsInteger(), q.FieldByName(QStringLiteral("OBRIGACAO")).AsString());
    return notas;
}

void TAgendaDao::Grava(const QString& Usuario, const QDate& Data, const QMap<int, QString>& Gravadas,
                       const QMap<int, QString>& Notas)
{
    // With 8 stored and Notas holding 8 empty, 9 "Dentista" and 10 empty, slot 8 is deleted, 9
    // inserted and 10 skipped. A slot missing from Notas is left as it is, even if stored.
    for (auto it = Notas.cbegin(); it != Notas.cend(); ++it) {
        const int hora = it.key();
        const bool gravada = Gravadas.contains(hora);
        const bool vazia = it.value().isEmpty();
        if (!gravada && vazia)
            continue;
        TSQLQuery q(conexao_);
        if (gravada && vazia) {
            q.SQL() << QStringLiteral("Delete From Agenda Where Usuario = :PUsuario And DataAgen = :PData And Hora = :PHora");
        } else if (gravada) {
            q.SQL() << QStringLiteral("Update Agenda Set Obrigacao = :PObrigacao "
                                      "Where Usuario = :PUsuario And DataAgen = :PData And Hora = :PHora");
            q.ParamByName(QStringLiteral("PObrigacao")).SetAsString(it.value());
        } else {
            q.SQL() << QStringLiteral("Insert Into Agenda (Usuario, DataAgen, Hora, Obrigacao) "
                                      "Values (:PUsuario, :PData, :PHora, :PObrigacao)");
            q.ParamByName(QStringLiteral("PObrigacao")).SetAsString(it.value());
        }
        parametrosAgenda(q, Usuario, Data, hora);
        q.ExecSQL();
    }
}

QList<TAgendaDao::TLinha> TAgendaDao::Periodo(const QString& Usuario, const QDate& Inicio, const QDate& Fim,
                                             const QList<int>& Horas)
{
    QList<TLinha> linhas;
    // With no slots the condition would read "In ()", which is not valid SQL.
    if (Horas.isEmpty())
        return linhas;
    // One bound parameter per slot; only their count comes from the caller.
    QStringList marcas;
    // Three slots give ":PHora0, :PHora1, :PHora2"; the binding loop below must build the same
    // names in the same order.
    for (int i = 0; i < Horas.size(); ++i)
        marcas << QStringLiteral(":PHora%1").arg(i);
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select DataAgen, Hora, Obrigacao From Agenda")
            << QStringLiteral("Where Usuario = :PUsuario And DataAgen Between :PDataIni And :PDataFim")
            << QStringLiteral("And Hora In (%1)").arg(marcas.join(QStringLiteral(", ")))
            << QStringLiteral("Order By DataAgen, Hora");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PDataIni")).SetAsDateTime(QDateTime(Inicio, QTime(0, 0)));
    // Midnight of the last day still takes in that day's rows, since Grava stores them at
    // midnight.
    q.ParamByName(QStringLiteral("PDataFim")).SetAsDateTime(QDateTime(Fim, QTime(0, 0)));
    for (int i = 0; i < Horas.size(); ++i)
        q.ParamByName(QStringLiteral("PHora%1").arg(i)).SetAsInteger(Horas.at(i));
    q.Open();
    for (; !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("DATAAGEN")).AsDateTime().date(),
                       q.FieldByName(QStringLiteral("HORA")).AsInteger(),
                       q.FieldByName(QStringLiteral("OBRIGACAO")).AsString()});
    return linhas;
}

namespace passosCalendario {

bool Bissexto(int Ano)
{
    // 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
    return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0;
}

namespace {
int diasFevereiro(int Ano)
{
    return Bissexto(Ano) ? 29 : 28;
}
}  // namespace

QDate MesAnterior(const QDate& Data)
{
    int dia = Data.day();
    const int mes = Data.month();
    const int ano = Data.year();
    // December has 31 days like January, so the day can stay.
    if (mes == 1)
        return {ano - 1, 12, dia};
    // Of the months with 31 days left here, only August follows another one of 31 (July), so only
    // there is the 31st kept.
    if (dia == 31 && mes != 8)
        dia = 30;
    // 31 March 2026 is 30 after the step above and becomes 28 here. The step is not reversible: a
    // month forward from there gives 28 March.
    if (mes == 3 && dia >= diasFevereiro(ano))
        dia = diasFevereiro(ano);
    return {ano, mes - 1, dia};
}

QDate MesSeguinte(const QDate& Data)
{
    int dia = Data.day();
    const int mes = Data.month();
    const int ano = Data.year();
    if (mes == 12)
        return {ano + 1, 1, dia};
    // July is the exception here because August also has 31 days.
    if (dia == 31 && mes != 7)
        dia = 30;
    // 31 January gives 29 February in 2024 and 28 February in 2026.
    if (mes == 1 && dia >= diasFevereiro(ano))
        dia = diasFevereiro(ano);
    return {ano, mes + 1, dia};
}

QDate AnoAnterior(const QDate& Data)
{
    // The year next to a leap year is never one, so 29 February needs no leap-year test.
    const int dia = Data.month() == 2 && Data.day() == 29 ? 28 : Data.day();
    return {Data.year() - 1, Data.month(), dia};
}

QDate AnoSeguinte(const QDate& Data)
{
    const int dia = Data.month() == 2 && Data.day() == 29 ? 28 : Data.day();
    return {Data.year() + 1, Data.month(), dia};
}

}  // namespace passosCalendario
