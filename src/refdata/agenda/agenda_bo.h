#pragma once

#include "refdata/agenda/agenda_dao.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class ISaidaListaTexto;
class TCustomConnection;

// The user's agenda as its day window and its calendar's print panel work
// it: the day's notes read and written, and the printed agenda of a
// period. Works on the connection given (not owned).
class TAgendaBO {
public:
    explicit TAgendaBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The user's notes of the day by slot (6 to 20, and the reminder).
    QMap<int, QString> Le(const QString& Usuario, const QDate& Dia);
    // Writes the day's notes against what Le gave (see TAgendaDao::Grava)
    // in one transaction of the connection; a failure leaves nothing of
    // them and is raised.
    void Grava(const QString& Usuario, const QDate& Dia, const QMap<int, QString>& Gravadas,
               const QMap<int, QString>& Notas);

    // The slots a printed agenda takes: the reminder always, and the hours
    // from 06:00 whose mark is set (Marcadas[0] is 06:00).
    static QList<int> HorasImpressas(const QList<bool>& Marcadas);
    // The user's rows of the period for the slots given.
    QList<TAgendaDao::TLinha> Periodo(const QString& Usuario, const QDate& Inicio, const QDate& Fim,
                                      const QList<int>& Horas);
    // The printed agenda of the rows: the heading with the user, each day's
    // heading ("SEGUNDA-FEIRA, 09 DE MARCO DE 2026"), each hour's note on
    // lines of up to 100 characters (250 at most), the reminder last and,
    // with UmDiaPorPagina, a new page after it.
    static void Imprime(ISaidaListaTexto& Saida, const QString& Usuario, const QList<TAgendaDao::TLinha>& Linhas,
                        bool UmDiaPorPagina);

private:
    TCustomConnection* conexao_;
};
