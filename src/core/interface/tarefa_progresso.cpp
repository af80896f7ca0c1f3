/*
 * Runs the work on a second thread while the caller stays inside the window's Acompanhar, the two
 * sharing a cancel flag and a done flag on the caller's stack.
 */
#include "core/interface/tarefa_progresso.h"

#include <QThread>
#include <exception>
#include <memory>

namespace {

// Stands for "no window registered".
class SemJanela final : public IJanelaProgresso {
public:
    void Acompanhar(const QString&, const std::function<bool()>&, const std::function<void()>&) override {}
};

}  // namespace

namespace tarefaProgresso {

void executar(const QString& Texto, const Tarefa& Trabalho)
{
    static SemJanela semJanela;
    IJanelaProgresso& janela = Registro<IJanelaProgresso>::atual(semJanela);
    std::atomic<bool> cancelado{false};
    if (&janela == &semJanela) {
        Trabalho(cancelado);
        return;
    }

    std::atomic<bool> concluido{false};
    std::exception_ptr falha;
    std::unique_ptr<QThread> linha(QThread::create([&] {
        try {
            Trabalho(cancelado);
        } catch (...) {
            falha = std::current_exception();
        }
        // Set after a failure too; otherwise Acompanhar would never return.
        concluido = true;
    }));
    linha->start();
    janela.Acompanhar(Texto, [&concluido] { return concluido.load(); }, [&cancelado] { cancelado = true; });
    // The thread uses this function's locals, and falha may be read only once it has ended.
    linha->wait();
    if (falha)
        std::rethrow_exception(falha);
}

}  // namespace tarefaProgresso
