#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <atomic>
#include <functional>

// Work a user waits for at a screen (an e-mail being sent, say) runs on a
// thread of its own while a window tells what is going on and offers to
// cancel it, so the screen never freezes. The window is a screen: the
// screens layer registers it at start-up in Registro<IJanelaProgresso>. Without one (the business code's
// tests, a run in the background) the work runs in the caller's thread and
// cannot be cancelled.
class IJanelaProgresso {
public:
    virtual ~IJanelaProgresso() = default;
    // Shows Texto and a way to cancel until Concluida answers true; asking to
    // cancel calls Cancelar. Returns only when Concluida answers true.
    virtual void Acompanhar(const QString& Texto, const std::function<bool()>& Concluida,
                            const std::function<void()>& Cancelar) = 0;
};

namespace tarefaProgresso {

using Tarefa = std::function<void(const std::atomic<bool>& Cancelado)>;

// Runs Trabalho away from the caller's thread, followed by the registered
// window; Trabalho reads Cancelado to stop early. Returns when Trabalho has
// ended; what it raised is raised again here.
void executar(const QString& Texto, const Tarefa& Trabalho);


}  // namespace tarefaProgresso
