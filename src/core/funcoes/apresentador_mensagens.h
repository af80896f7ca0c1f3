#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class QWidget;

// The kinds of message the program shows to the user.
enum class TipoMensagem {
    Alerta,      // warning icon, OK button
    Erro,        // error icon, OK button
    Informacao,  // information icon, OK button
    Pergunta,    // question icon, Yes and No buttons
    PerguntaNao, // the same question with No as the default button (deletions)
};

// What actually puts a message in front of the user and moves the keyboard
// focus. Business code talks to the user only through TMessageUtil, which
// hands the work to the presenter registered for the process: the desktop
// program registers real dialogs at start-up, tests register a script, and a
// process with none registered runs as a console process (no dialogs).
class IApresentadorMensagens {
public:
    virtual ~IApresentadorMensagens() = default;

    // Shows a message of the kind and waits for the user. For a question the
    // answer is true for Yes; the other kinds answer true.
    // An empty caption means the program's own.
    virtual bool Mostrar(TipoMensagem tipo, const QString& mensagem, const QString& titulo) = 0;

    // Puts the keyboard focus on the control when it can take it right now;
    // otherwise the focus stays where it is.
    virtual void Focar(QWidget* controle) = 0;
};
