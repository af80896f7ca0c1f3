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

// Deletes a shown screen with the focus in Foco, one of its controls, and
// tells whether the screen still listened to the application's focus
// changes while its controls were being destroyed: its own class's
// destructor has run by then, and a slot of it would run on half an object.
inline bool ouviaFocoAoSerDestruida(QWidget* Tela, QWidget* Foco)
{
    mostrarAtiva(*Tela);
    Foco->setFocus();
    QApplication::processEvents();
    bool ouvia = false;
    // The first control goes first, before the focus moves.
    QObject* primeiro = Tela->findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly);
    QObject::connect(primeiro, &QObject::destroyed, [&ouvia, Tela] {
        ouvia = QObject::disconnect(qApp, &QApplication::focusChanged, Tela, nullptr);
    });
    delete Tela;
    return ouvia;
}
