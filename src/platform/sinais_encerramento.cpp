#include "platform/sinais_encerramento.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace plataforma {

namespace {

int canal[2] = {-1, -1};
std::atomic<int> recebido{0};

sigset_t sinaisDeEncerramento()
{
    sigset_t conjunto;
    sigemptyset(&conjunto);
    sigaddset(&conjunto, SIGTERM);
    sigaddset(&conjunto, SIGINT);
    sigaddset(&conjunto, SIGHUP);
    return conjunto;
}

}  // namespace

void bloquearSinaisDeEncerramento()
{
    if (canal[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canal) != 0)
        return;
    const sigset_t conjunto = sinaisDeEncerramento();
    pthread_sigmask(SIG_BLOCK, &conjunto, nullptr);
    std::thread([conjunto] {
        for (;;) {
            int sinal = 0;
            if (sigwait(&conjunto, &sinal) == 0) {
                int nenhum = 0;
                recebido.compare_exchange_strong(nenhum, sinal);
                const char c = static_cast<char>(sinal);
                [[maybe_unused]] const auto n = ::write(canal[0], &c, 1);
            }
        }
    }).detach();
}

void aoSinalDeEncerramento(std::function<void()> aoReceber)
{
    if (canal[1] < 0)
        return;
    auto* notificador = new QSocketNotifier(canal[1], QSocketNotifier::Read);
    QObject::connect(notificador, &QSocketNotifier::activated, notificador, [acao = std::move(aoReceber)] {
        char c;
        [[maybe_unused]] const auto n = ::read(canal[1], &c, 1);
        acao();
    });
}

int sinalDeEncerramentoRecebido()
{
    return recebido.load();
}

}  // namespace plataforma
