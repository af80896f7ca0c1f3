/*
 * Reads, saves and prints a user's agenda, leaving the data access to TAgendaDao on the shared
 * connection. HorasImpressas turns check marks into the hour list that Periodo accepts, and
 * Imprime writes rows of the kind Periodo returns to a text report.
 */
#include "refdata/agenda/agenda_bo.h"

#include "core/db/custom_connection.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/texto/formato_br.h"

namespace {

const char* const kMesesAgendaImpressa[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                                            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Needs a valid date, because the month indexes the name table: day 5 of month 3 gives "05 DE
// MARCO DE" and the year, after the weekday.
QString tituloDiaAgenda(const QDate& Dia)
{
    return (formatoBR::locale().dayName(Dia.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ")
            + QStringLiteral("%1").arg(Dia.day(), 2, 10, QLatin1Char('0')) + QStringLiteral(" DE ")
            + QLatin1String(kMesesAgendaImpressa[Dia.month() - 1]) + QStringLiteral(" DE ")
            + QString::number(Dia.year()))
        .toUpper();
}

}  // namespace

QMap<int, QString> TAgendaBO::Le(const QString& Usuario, const QDate& Dia)
{
    return TAgendaDao(conexao_).Le(Usuario, Dia);
}

void TAgendaBO::Grava(const QString& Usuario, const QDate& Dia, const QMap<int, QString>& Gravadas,
                      const QMap<int, QString>& Notas)
{
    // One transaction covers the DAO's whole save, so the day's notes are not left half written.
    conexao_->ExecutarEmTransacao([&] { TAgendaDao(conexao_).Grava(Usuario, Dia, Gravadas, Notas); });
}

QList<int> TAgendaBO::HorasImpressas(const QList<bool>& Marcadas)
{
    // The reminder is always included; mark i stands for hour 6 + i, so true, false, true adds 6
    // and 8.
    QList<int> horas{TAgendaDao::HoraLembrete};
    for (int i = 0; i < Marcadas.size(); ++i)
        if (Marcadas.at(i))
            horas.append(6 + i);
    return horas;
}

QList<TAgendaDao::TLinha> TAgendaBO::Periodo(const QString& Usuario, const QDate& Inicio, const QDate& Fim,
                                             const QList<int>& Horas)
{
    return TAgendaDao(conexao_).Periodo(Usuario, Inicio, Fim, Horas);
}

void TAgendaBO::Imprime(ISaidaListaTexto& Saida, const QString& Usuario, const QList<TAgendaDao::TLinha>& Linhas,
                        bool UmDiaPorPagina)
{
    using Estilo = IMotorImpressaoTexto::Estilo;
    Saida.ImprimeTexto(Saida.CodigoEstilo(Estilo::Expandido, true), QStringLiteral("AGENDA"), 0, true);
    Saida.ImprimeTexto(QString(), QStringLiteral("USUARIO.: ") + Usuario, 0, true);
    // Ends the expanded style, which until here covers both the title and the user line.
    Saida.ImprimeTexto(Saida.CodigoEstilo(Estilo::Expandido, false), QString(), 0, true);
    QDate anterior;
    for (const TAgendaDao::TLinha& l : Linhas) {
        // Rows must arrive grouped by date, or a day's heading would repeat. The null starting
        // date makes the first row print one.
        if (l.Data != anterior) {
            Saida.ImprimeTexto(QString(), tituloDiaAgenda(l.Data), 0, true);
            Saida.ImprimeTexto(QString(), QString(), 0, true);
            anterior = l.Data;
        }
        if (l.Hora == TAgendaDao::HoraLembrete) {
            Saida.ImprimeTexto(QString(), QStringLiteral("LEMBRETES.: ") + l.Obrigacao, 0, true);
            Saida.ImprimeTexto(QString(), QString(), 0, true);
            // The break follows the reminder, so that row has to be the last of its day.
            if (UmDiaPorPagina)
                Saida.NovaPagina();
            continue;
        }
        // Up to 250 characters, on lines of 100.
        const QString pedacos[] = {l.Obrigacao.mid(0, 100), l.Obrigacao.mid(100, 100), l.Obrigacao.mid(200, 50)};
        // A 230-character note prints as 100, 100 and 30. The prefix "09:00 - " is 8 characters
        // wide, so the continuation lines align at column 8.
        if (!pedacos[0].isEmpty()) {
            Saida.ImprimeTexto(QString(), QStringLiteral("%1:00 - ").arg(l.Hora, 2, 10, QLatin1Char('0')), 0, false);
            Saida.ImprimeTexto(QString(), pedacos[0], 8, true);
        }
        for (int i = 1; i < 3; ++i)
            if (!pedacos[i].isEmpty())
                Saida.ImprimeTexto(QString(), pedacos[i], 8, true);
    }
}
