#pragma once

#include <QString>

class QWidget;

// The logged user's access level on a screen ("0" to "3"), from the access
// table by the form's object name (see FNivelAcessoNomeForm). Without a form,
// the active child window of the main window's MDI area is asked, else the
// application's active window; with none, "0". A child window (one inside
// the MDI area) at level "0" gets every push button it holds disabled; a
// dialog keeps its buttons.
void FNivelAcesso(QWidget* Form, QString& Nivel);
