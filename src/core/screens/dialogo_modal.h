#pragma once

#include <functional>

class QDialog;

// Every modal form of the program is shown through here, so that a test can
// stand in for the user: its handler receives the dialog (shown, with its
// controls ready to be driven) and answers the modal result.
namespace dialogoModal {

using Executor = std::function<int(QDialog& Dialogo)>;

// Shows the dialog modally and answers its result (QDialog::Accepted,
// QDialog::Rejected or the value given to done()).
int executar(QDialog& Dialogo);

// Installs a handler; an empty function restores the real modal loop.
void definirExecutor(Executor Funcao);

}  // namespace dialogoModal
