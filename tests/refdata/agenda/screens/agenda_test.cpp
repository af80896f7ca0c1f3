/*
 * Tests the date steps of the calendar on their own, then the agenda and calendar windows against
 * a test database with a fixed clock. In the agenda tests the calendar opens a day window, whose
 * grid and reminder box load the logged user's notes and write them back only on OK. Closed
 * windows are deleted through the event loop, so the tests deliver the deferred deletions
 * themselves before checking that a QPointer has become null.
 */
#include "refdata/agenda/agenda_dao.h"
#include "refdata/agenda/screens/agenda.h"
#include "refdata/agenda/screens/calend_agenda.h"
#include "refdata/agenda/screens/calendario.h"
#include "refdata/agenda/screens/painel_calendario.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_refdata_agenda_screens_agenda_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(PassosCalendario, MesesEAnosComOsDiasQueCabem)
{
    // A function pointer lets the four steps share one table.
    struct Caso {
        QDate de;
        QDate (*passo)(const QDate&);
        QDate para;
    };
    using namespace passosCalendario;
    // A day that doesn't exist in the target month becomes its last day instead of spilling into
    // the next: 31 March 2024 back one month is 29 February. The December and January rows cross
    // the year, and the rows between July and August keep day 31.
    const Caso casos[] = {
        {{2023, 3, 31}, &MesAnterior, {2023, 2, 28}},
        {{2024, 3, 31}, &MesAnterior, {2024, 2, 29}},
        {{2023, 1, 31}, &MesSeguinte, {2023, 2, 28}},
        {{2024, 1, 30}, &MesSeguinte, {2024, 2, 29}},
        {{2024, 8, 31}, &MesAnterior, {2024, 7, 31}},
        {{2024, 7, 31}, &MesSeguinte, {2024, 8, 31}},
        {{2024, 5, 31}, &MesAnterior, {2024, 4, 30}},
        {{2024, 1, 15}, &MesAnterior, {2023, 12, 15}},
        {{2024, 12, 31}, &MesSeguinte, {2025, 1, 31}},
        {{2024, 2, 29}, &AnoSeguinte, {2025, 2, 28}},
        {{2024, 2, 29}, &AnoAnterior, {2023, 2, 28}},
        {{2024, 10, 15}, &AnoSeguinte, {2025, 10, 15}},
    };
    for (const Caso& c : casos) {
        // Adds the starting date to a failure message, since all the cases share one EXPECT line.
        SCOPED_TRACE(c.de.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(c.passo(c.de), c.para);
    }
    // 1900 divides by 100 but not by 400, so it is not a leap year; 2000 divides by 400 and is.
    EXPECT_FALSE(Bissexto(1900));
    EXPECT_TRUE(Bissexto(2000));
    EXPECT_TRUE(Bissexto(2024));
    EXPECT_FALSE(Bissexto(2023));
}

// The logged user's agenda on the main connection.
class Agenda : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        // The screens take today from this clock. The 31st is useful because stepping back a month
        // must shorten the day.
        relogio::fixar(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(TConexao::getInstancia()->GetConexao());
        nota("2026-03-10", 9, "REUNIAO");
        nota("2026-03-10", 99, "LEVAR DOCUMENTOS");
        nota("2026-03-11", 8, "DENTISTA");
        // Same day, another user: this note must neither show in JOAO's window nor change when he
        // saves.
        nota("2026-03-10", 10, "OUTRO USUARIO", "MARIA");
    }
    void TearDown() override
    {
        // Null when the test has already closed the calendar and let it be deleted.
        if (calendario)
            calendario->close();
        // Deletes the closed windows now, before the connection registered for them is withdrawn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        relogio::fixar(QDateTime());
        // The login values are shared by the whole process, so they go back to their defaults for
        // the next test.
        ValoresLogin() = TValoresLogin();
    }
    void nota(const char* data, int hora, const char* texto, const char* usuario = "JOAO")
    {
        // The two-argument arg() fills %1 and %2 in one pass; each later call fills the lowest
        // number left, first %3 and then %4.
        banco.executar(QStringLiteral("INSERT INTO AGENDA (USUARIO, DATAAGEN, HORA, OBRIGACAO) VALUES ('%1', '%2', %3, '%4')")
                           .arg(QLatin1String(usuario), QLatin1String(data))
                           .arg(hora)
                           .arg(QLatin1String(texto)));
    }
    // The user comes first in each line, so a change to someone else's notes would show as well.
    QStringList notas()
    {
        return consultaTeste::coluna(TConexao::getInstancia()->GetConexao(),
                                     QStringLiteral("SELECT USUARIO || ' ' || EXTRACT(DAY FROM DATAAGEN) || ' ' || HORA || "
                                                    "' ' || OBRIGACAO FROM AGENDA ORDER BY USUARIO, DATAAGEN, HORA"));
    }
    // Double-click on a day of the agenda calendar.
    TFAgenda* abreDia(const QDate& Dia)
    {
        // Sets the date and then emits the calendar's own signal, which spares the test from
        // finding the day's cell on the screen.
        calendario->Painel()->DefineData(Dia);
        emit calendario->Painel()->Calendario()->activated(Dia);
        return calendario->Dia();
    }
    // Row 0 is 05:00, so 9 is row 4 and 20 is row 15; column 0 holds the hour and column 1 the
    // note. Hora must be an hour of the grid, because item() returns null outside it.
    QString notaDaHora(TFAgenda* Dia, int Hora) { return Dia->Grade()->item(Hora - 5, 1)->text(); }

    DialogosRoteirizados dialogos;
    // Becomes null by itself when the window is deleted, which both the tests and TearDown() rely
    // on.
    QPointer<TFCalendAgenda> calendario;
};

TEST_F(Agenda, DiaMostraAsNotasDoUsuarioEGravaAsMudancas)
{
    calendario = new TFCalendAgenda;
    mostrarAtiva(*calendario);
    EXPECT_EQ(calendario->windowTitle(), QStringLiteral("Agenda "));
    EXPECT_EQ(calendario->Painel()->Data(), QDate(2026, 3, 31));  // today
    QPointer<TFAgenda> dia = abreDia(QDate(2026, 3, 10));
    ASSERT_TRUE(dia);
    EXPECT_EQ(dia->windowTitle(), QStringLiteral("Agenda do dia 10 de Março de 2026 do Usuário JOAO"));
    EXPECT_EQ(notaDaHora(dia, 9), QStringLiteral("REUNIAO"));
    EXPECT_TRUE(notaDaHora(dia, 10).isEmpty());  // another user's
    EXPECT_EQ(dia->findChild<QLineEdit*>(QStringLiteral("EdLembrete"))->text(), QStringLiteral("LEVAR DOCUMENTOS"));
    EXPECT_EQ(dia->Grade()->item(15, 0)->text(), QStringLiteral("20:00"));

    // another day in the same window shows that day's notes
    EXPECT_EQ(abreDia(QDate(2026, 3, 11)), dia.data());
    EXPECT_EQ(notaDaHora(dia, 8), QStringLiteral("DENTISTA"));
    EXPECT_TRUE(notaDaHora(dia, 9).isEmpty());
    // Returns to the 10th before editing, since OK saves the day being shown.
    abreDia(QDate(2026, 3, 10));

    // 09:00 cleared, 20:00 written, a reminder of blanks kept
    dia->Grade()->item(4, 1)->setText(QString());
    dia->Grade()->item(15, 1)->setText(QStringLiteral("JANTAR"));
    dia->findChild<QLineEdit*>(QStringLiteral("EdLembrete"))->setText(QStringLiteral("  "));
    QTest::mouseClick(dia->findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dia);
    // The cleared 09:00 lost its row and 20:00 gained one, while the blank reminder still has its
    // row 99. The 11th and MARIA's note are untouched.
    EXPECT_THAT(notas(), ElementsAre(QStringLiteral("JOAO 10 20 JANTAR"), QStringLiteral("JOAO 10 99"),
                                     QStringLiteral("JOAO 11 8 DENTISTA"), QStringLiteral("MARIA 10 10 OUTRO USUARIO")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Agenda, SairNaoGravaEFecharOCalendarioFechaODia)
{
    calendario = new TFCalendAgenda;
    mostrarAtiva(*calendario);
    QPointer<TFAgenda> dia = abreDia(QDate(2026, 3, 10));
    dia->Grade()->item(4, 1)->setText(QStringLiteral("MUDOU"));
    QTest::mouseClick(dia->findChild<QPushButton*>(QStringLiteral("BtSair")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dia);
    // The 09:00 note sorts first, so a saved edit would show here as "MUDOU".
    EXPECT_EQ(notas().first(), QStringLiteral("JOAO 10 9 REUNIAO"));

    dia = abreDia(QDate(2026, 3, 11));
    // Only the calendar is closed, yet the day window must go with it.
    calendario->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dia);
    EXPECT_FALSE(calendario);
}

TEST_F(Agenda, CalendarioAvancaERetorna)
{
    QPointer<TFCalendario> tela = new TFCalendario;
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Calendário"));
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("BtRetornaMes")), Qt::LeftButton);
    // From 31 March 2026 back one month: February has 28 days that year.
    EXPECT_EQ(tela->Painel()->Data(), QDate(2026, 2, 28));
    EXPECT_EQ(tela->Painel()->NomeMes(), QStringLiteral("Fevereiro"));
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("BtAvancaAno")), Qt::LeftButton);
    EXPECT_EQ(tela->Painel()->Ano(), QStringLiteral("2027"));
    // The key goes to the focused widget, or to the window itself when nothing has the focus, and
    // must close the window either way.
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);
}

}  // namespace

}  // namespace teste_refdata_agenda_screens_agenda_test
