/*
 * Shows a month calendar with its month and year in labels and four buttons that step the date.
 * The selected date of the QCalendarWidget is the only copy of the date kept here. Buttons, clicks
 * on a day and outside callers all end in DefineData, which brings selection, page and labels into
 * line.
 */
#include "refdata/agenda/screens/painel_calendario.h"

#include "core/datas/rotinas_data.h"
#include "refdata/agenda/agenda_dao.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TPainelCalendario::TPainelCalendario(QWidget* Pai) : QWidget(Pai)
{
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("Calendario"));
    calendario_->setFirstDayOfWeek(Qt::Sunday);
    calendario_->setNavigationBarVisible(false);
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    mes_ = new QLabel(this);
    mes_->setObjectName(QStringLiteral("LbMes"));
    ano_ = new QLabel(this);
    ano_->setObjectName(QStringLiteral("LbAno"));
    // Makes a step button: a click runs the current date through Funcao and selects the result.
    // The pointer is captured by value, as the button outlives this constructor.
    auto passo = [this](const char* Nome, const QString& Texto, QDate (*Funcao)(const QDate&)) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, Funcao] { DefineData(Funcao(Data())); });
        return b;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(mes_, 0, 0, 1, 2);
    layout->addWidget(ano_, 0, 2, 1, 2);
    layout->addWidget(calendario_, 1, 0, 1, 4);
    layout->addWidget(passo("BtRetornaMes", QStringLiteral("&Retorna Mês"), &passosCalendario::MesAnterior), 2, 0);
    layout->addWidget(passo("BtAvancaMes", QStringLiteral("&Avança Mês"), &passosCalendario::MesSeguinte), 2, 1);
    layout->addWidget(passo("BtRetornaAno", QStringLiteral("R&etorna Ano"), &passosCalendario::AnoAnterior), 2, 2);
    layout->addWidget(passo("BtAvancaAno", QStringLiteral("A&vança Ano"), &passosCalendario::AnoSeguinte), 2, 3);
    // DefineData changes the selection and so gets called again from here, but with the date
    // already selected; that emits no further signal, and the nesting stops.
    connect(calendario_, &QCalendarWidget::selectionChanged, this, [this] { DefineData(calendario_->selectedDate()); });
}

QDate TPainelCalendario::Data() const
{
    return calendario_->selectedDate();
}

void TPainelCalendario::DefineData(const QDate& Data)
{
    calendario_->setSelectedDate(Data);
    calendario_->setCurrentPage(Data.year(), Data.month());
    // The labels are written only here, so NomeMes and Ano return empty texts until the first
    // call.
    mes_->setText(FMesExtenso(Data.month()));
    ano_->setText(QString::number(Data.year()));
}

QString TPainelCalendario::NomeMes() const
{
    return mes_->text();
}

QString TPainelCalendario::Ano() const
{
    return ano_->text();
}
