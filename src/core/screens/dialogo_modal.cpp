#include "core/screens/dialogo_modal.h"

#include <QDialog>
#include <utility>

namespace dialogoModal {
namespace {

Executor& executorAtual()
{
    static Executor executor;
    return executor;
}

}  // namespace

int executar(QDialog& Dialogo)
{
    if (const Executor& executor = executorAtual()) {
        Dialogo.setModal(true);
        Dialogo.show();
        const int resultado = executor(Dialogo);
        Dialogo.hide();
        return resultado;
    }
    return Dialogo.exec();
}

void definirExecutor(Executor Funcao)
{
    executorAtual() = std::move(Funcao);
}

}  // namespace dialogoModal
