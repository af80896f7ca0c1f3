#include "core/screens/dialogo_modal.h"

#include <QDialog>
#include <QPointer>
#include <utility>

namespace dialogoModal {
namespace {

const Registro<Executor>::Valor& executorAtual()
{
    return Registro<Executor>::atual();
}

}  // namespace

int executar(QDialog& Dialogo)
{
    if (const auto& executor = executorAtual()) {
        Dialogo.setModal(true);
        Dialogo.show();
        const int resultado = executor(Dialogo);
        Dialogo.hide();
        return resultado;
    }
    // A form that frees itself on close is freed once its caller is done
    // with it, not by the modal loop on the way out: the caller reads it
    // after the call and often holds it on its own stack, whose end takes
    // the pending deletion away with the form.
    const bool liberaAoFechar = Dialogo.testAttribute(Qt::WA_DeleteOnClose);
    Dialogo.setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<QDialog> vivo(&Dialogo);
    const int resultado = Dialogo.exec();
    if (liberaAoFechar && vivo) {
        Dialogo.setAttribute(Qt::WA_DeleteOnClose, true);
        Dialogo.deleteLater();
    }
    return resultado;
}

}  // namespace dialogoModal
