/*
 * Shows a month calendar and opens a day window, TFAgenda, on the date chosen. One day window
 * serves the calendar: while it exists, AbreDia moves it to the new date, and a new one is created
 * only when agenda_ is empty. The day window is not a child of the calendar, so closing or
 * destroying the calendar has to close it explicitly.
 */
#include "refdata/screens/calend_agenda.h"

#include "core/datas/relogio.h"
#include "core/interface/message_util.h"
#include "refdata/screens/agenda.h"
#include "refdata/screens/painel_calendario.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFCalendAgenda::TFCalendAgenda(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FCalendAgenda"));
    setWindowTitle(QStringLiteral("Agenda "));
    painel_ = new TPainelCalendario(this);
    BtImprimir = new QPushButton(QStringLiteral(" &Imprimir Agenda- F6"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton* b : {BtImprimir, BtSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtImprimir);
    botoes->addStretch(1);
    botoes->addWidget(BtSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(painel_, 1);
    layout->addLayout(botoes);
    layout->addWidget(new QLabel(QStringLiteral("Para consultar o calendário de um duplo click no dia desejado."), this));
    // QCalendarWidget emits activated on a double click and on Enter, so both open the day.
    connect(painel_->Calendario(), &QCalendarWidget::activated, this, [this] { AbreDia(); });
    connect(BtImprimir, &QPushButton::clicked, this, &TFCalendAgenda::imprimir);
    connect(BtSair, &QPushButton::clicked, this, &TFCalendAgenda::Fechar);
    painel_->DefineData(relogio::hoje());
}

// Covers a calendar destroyed without a close event, where closeEvent had no chance to close the
// day window.
TFCalendAgenda::~TFCalendAgenda()
{
    if (agenda_)
        agenda_->close();
}

// Null while no day window exists.
TFAgenda* TFCalendAgenda::Dia() const
{
    return agenda_.data();
}

void TFCalendAgenda::AbreDia()
{
    if (!agenda_) {
        // The calendar's own parent becomes the parent, and the Qt::Window flag below makes it a
        // separate window and not a widget drawn inside that parent.
        agenda_ = new TFAgenda(parentWidget());
        agenda_->setWindowFlag(Qt::Window);
        // Back on the calendar when the day's window goes.
        connect(agenda_, &QObject::destroyed, this, [this] {
            // The connection has the calendar as its context, so Qt drops it when the calendar is
            // destroyed.
            raise();
            activateWindow();
        });
    }
    // Set before show(), so the window appears on the chosen day; for one already open this
    // changes the day in place.
    agenda_->DefineDia(painel_->Data());
    agenda_->show();
    agenda_->raise();
}

// The focus can sit on a widget inside the calendar or on the calendar itself, and isAncestorOf
// does not count the latter, hence both tests. Tecla is left unchanged there.
bool TFCalendAgenda::TeclaEnter(int& Tecla)
{
    // Enter on the calendar opens the day (the calendar itself reports it).
    if (painel_->Calendario()->isAncestorOf(focusWidget()) || focusWidget() == painel_->Calendario())
        return true;
    return TFrmBasico::TeclaEnter(Tecla);
}

// The key is consumed in either case, but it acts only while the button is visible, so hiding the
// button also turns off its shortcut.
bool TFCalendAgenda::TeclaF6(int& Tecla)
{
    Tecla = 0;
    if (BtImprimir->isVisible())
        imprimir();
    return true;
}

void TFCalendAgenda::imprimir()
{
    // The agenda's printed report is not part of this program yet.
    TMessageUtil::MostrarInformacao(QStringLiteral("Rotina não implementada!"));
}

// The day window is closed before the base handles the event.
void TFCalendAgenda::closeEvent(QCloseEvent* Evento)
{
    if (agenda_)
        agenda_->close();
    TFrmBasico::closeEvent(Evento);
}
