/*
 * Turns application-wide input events into restarts of one repeating QTimer, whose timeout calls
 * the stored handler. The constructor and destructor install and remove the application's event
 * filter, and eventFilter looks at an event without consuming it. The active flag and the timer
 * must agree, because input restarts the countdown only while active_ is true.
 */
#include "access/login/tempo_ocioso.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <climits>

TTempoOcioso::TTempoOcioso(QObject* Owner) : QObject(Owner), timer_(new QTimer(this))
{
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TTempoOcioso::TimerTimer);
    timer_->start();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TTempoOcioso::~TTempoOcioso()
{
    timer_->stop();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TTempoOcioso::SetActive(bool Valor)
{
    if (Valor)
        timer_->start();
    else
        timer_->stop();
    active_ = Valor;
    // QTimer takes an int, so a quint32 such as 4294967295 is capped at 2147483647 instead of
    // turning negative; setInterval also restarts a timer that is running.
    timer_->setInterval(static_cast<int>(qMin<quint32>(tempoOcioso_, INT_MAX)));
}

void TTempoOcioso::SetTempoOcioso(quint32 Valor)
{
    if (Valor == tempoOcioso_)
        return;
    tempoOcioso_ = Valor;
    SetActive(timer_->isActive());
}

bool TTempoOcioso::eventFilter(QObject* Objeto, QEvent* Evento)
{
    bool entrada = false;
    switch (Evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        entrada = true;
        break;
    case QEvent::MouseButtonPress: {
        const auto botao = static_cast<QMouseEvent*>(Evento)->button();
        entrada = botao == Qt::LeftButton || botao == Qt::RightButton;
        break;
    }
    default:
        break;
    }
    if (entrada) {
        timer_->stop();
        if (active_)
            timer_->start();
    }
    return QObject::eventFilter(Objeto, Evento);
}

void TTempoOcioso::TimerTimer()
{
    if (onOcioso_)
        onOcioso_(this);
}
