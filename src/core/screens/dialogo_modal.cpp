#include "core/screens/dialogo_modal.h"

#include <QDialog>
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
    return Dialogo.exec();
}

}  // namespace dialogoModal
