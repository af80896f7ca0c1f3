#include "core/rede/tarefas_segundo_plano.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <mutex>

namespace segundoPlano {

namespace {

std::atomic<bool> g_encerrando{false};
std::once_flag g_criacao;
QThreadPool* g_pool = nullptr;

void encerrarPool()
{
    g_encerrando = true;
    if (g_pool) {
        g_pool->clear();
        g_pool->waitForDone(10000);
    }
}

QThreadPool* pool()
{
    std::call_once(g_criacao, [] {
        // Never freed: the workers end with the application (encerrarPool),
        // and a pool freed by a static destructor would outlive Qt itself.
        g_pool = new QThreadPool;
        g_pool->setMaxThreadCount(4);
        qAddPostRoutine(encerrarPool);
    });
    return g_pool;
}

}  // namespace

void executar(std::function<void()> Tarefa)
{
    if (g_encerrando || !Tarefa)
        return;
    pool()->start(QRunnable::create([Tarefa = std::move(Tarefa)] {
        try {
            Tarefa();
        } catch (...) {
        }
    }));
}

bool encerrando()
{
    return g_encerrando;
}

bool aguardar(int Ms)
{
    return pool()->waitForDone(Ms);
}

}  // namespace segundoPlano
