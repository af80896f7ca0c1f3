#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Shows a screen as the window the user works in: shown, active, and its
// pending events run, so focus and key handling behave as on the desktop.
inline void mostrarAtiva(QWidget& Tela)
{
    Tela.show();
    QApplication::setActiveWindow(&Tela);
    QApplication::processEvents();
}

// Whether a screen that frees itself when closed is gone: closed windows
// are deleted at the next turn of the event loop, which this runs.
template <class T>
bool telaFechada(const QPointer<T>& Tela)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Tela.isNull();
}
