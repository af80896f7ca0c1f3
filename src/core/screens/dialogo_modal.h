#pragma once

#include "core/funcoes/registro.h"

#include <functional>

class QDialog;

// Every modal form of the program is shown through here, so that a test can
// stand in for the user: its handler receives the dialog (shown, with its
// controls ready to be driven) and answers the modal result.
namespace dialogoModal {

struct Executor : FuncaoRegistrada<int(QDialog& Dialogo)> {};

// Shows the dialog modally and answers its result (QDialog::Accepted,
// QDialog::Rejected or the value given to done()). A dialog that frees
// itself on close stays alive until control returns to the event loop.
int executar(QDialog& Dialogo);


}  // namespace dialogoModal
