/*
 * Filters the key presses that reach the dialog through the teclas_ mask: a key whose bit is set
 * is consumed by an early return, and any other falls out of the switch to QDialog::keyPressEvent.
 */
#include "core/screens/dialogo_teclas.h"

#include <QKeyEvent>

TDialogoTeclas::TDialogoTeclas(Teclas Quais, QWidget* Pai, Qt::WindowFlags Flags)
    : QDialog(Pai, Flags), teclas_(Quais)
{
}

void TDialogoTeclas::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (teclas_ & Enter) {
            focusNextChild();
            return;
        }
        break;
    case Qt::Key_Up:
        if (teclas_ & Acima) {
            focusPreviousChild();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (teclas_ & Esc) {
            reject();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(Evento);
}
