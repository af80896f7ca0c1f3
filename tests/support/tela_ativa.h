#pragma once

#include <QApplication>
#include <QWidget>

// Shows a screen as the window the user works in: shown, active, and its
// pending events run, so focus and key handling behave as on the desktop.
inline void mostrarAtiva(QWidget& Tela)
{
    Tela.show();
    QApplication::setActiveWindow(&Tela);
    QApplication::processEvents();
}
