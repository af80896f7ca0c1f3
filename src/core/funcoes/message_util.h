#pragma once

#include <QString>

class QWidget;

// The four message dialogs that screens and business objects use to talk to
// the user. After the dialog, a given control gets the keyboard focus when it
// can take it at that moment, so a validation message lands the cursor in the
// field at fault. Dialogs are shown by the registered presenter (see
// core/interface/apresentador_mensagens.h); with none, the process behaves as a console
// process: nothing is shown and the questions answer Yes.
class TMessageUtil {
public:
    TMessageUtil() = delete;

    // Warning with an OK button; answers true.
    static bool MostrarAlerta(const QString& Msg, QWidget* Controle = nullptr);
    // The same warning in a box with its own caption (the date checks' "Alerta").
    static bool MostrarAlerta(const QString& Msg, QWidget* Controle, const QString& Titulo);
    // Error with an OK button; answers true.
    static bool MostrarErro(const QString& Msg, QWidget* Controle = nullptr);
    // The same error in a box with its own caption (the menu's "Informação").
    static bool MostrarErro(const QString& Msg, QWidget* Controle, const QString& Titulo);
    // Information with an OK button; answers true.
    static bool MostrarInformacao(const QString& Msg, QWidget* Controle = nullptr);
    // The same information in a box with its own caption (the login's "Informação! ").
    static bool MostrarInformacao(const QString& Msg, QWidget* Controle, const QString& Titulo);
    // The question of Perguntar; the focus moves whatever the answer.
    static bool Confirmar(const QString& Msg, QWidget* Controle = nullptr);
    // Question with Yes and No buttons; true when answered Yes.
    static bool Perguntar(const QString& Msg);
    // The same question in a box with its own caption.
    static bool Perguntar(const QString& Msg, const QString& Titulo);
    // A question in a box with its own caption whose default button is No,
    // so that Enter alone never confirms (deletions); true when answered Yes.
    static bool PerguntarPadraoNao(const QString& Msg, const QString& Titulo);
};
