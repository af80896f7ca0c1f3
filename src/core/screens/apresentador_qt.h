#pragma once

#include "core/funcoes/apresentador_mensagens.h"

class QWidget;

// The desktop program's presenter: the platform's standard modal message box
// with the icon of the kind, OK (or Yes and No for a question) and the
// program's name as caption.
class TApresentadorQt : public IApresentadorMensagens {
public:
    bool Mostrar(TipoMensagem tipo, const QString& mensagem, const QString& titulo) override;
    void Focar(QWidget* controle) override;
};

namespace apresentadorQt {

// A control can take the focus when it is shown (with every window and
// container around it), enabled (with every container around it) and
// accepts focus at all. Screens' tests see the same rule through the
// scripted dialogs, which call these two functions too.
bool podeReceberFoco(const QWidget* controle);
// Moves the focus to the control when podeReceberFoco; otherwise nothing.
void focarSePuder(QWidget* controle);

// Registers the dialogs for the whole run; called once at program start,
// after the QApplication exists.
void instalar();

}  // namespace apresentadorQt
