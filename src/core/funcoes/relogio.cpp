#include "core/funcoes/relogio.h"
#include "core/funcoes/relogio_segundo.h"

#include <atomic>
#include <limits>
#include <mutex>

namespace relogio {

namespace {
std::mutex trava;
QDateTime fixo;
std::atomic_bool temFixo{false};
// Counts the changes of the fixed clock: what a thread kept of an earlier
// moment is read again.
std::atomic<quint64> mudancas{0};
}  // namespace

QDateTime agora()
{
    if (temFixo.load()) {
        std::lock_guard g(trava);
        if (fixo.isValid())
            return fixo;
    }
    return QDateTime::currentDateTime();
}

Momento agoraNoSegundo()
{
    // The machine's second since the epoch is cheap to read; the local time
    // is not (the zone is looked up again on every conversion), so each
    // thread converts once a second. Plain values only: lines logged while
    // the process ends still read them.
    thread_local qint64 segundoGuardado = std::numeric_limits<qint64>::min();
    thread_local quint64 mudancasGuardadas = 0;
    thread_local Momento guardado;
    const qint64 segundo = QDateTime::currentSecsSinceEpoch();
    const quint64 m = mudancas.load();
    if (segundo != segundoGuardado || m != mudancasGuardadas) {
        QDateTime lido;
        if (temFixo.load()) {
            std::lock_guard g(trava);
            lido = fixo;
        }
        if (!lido.isValid())
            lido = QDateTime::fromSecsSinceEpoch(segundo);
        const QTime hora = lido.time();
        guardado = {lido.date(), QTime(hora.hour(), hora.minute(), hora.second())};
        segundoGuardado = segundo;
        mudancasGuardadas = m;
    }
    return guardado;
}

QDate hoje()
{
    return agoraNoSegundo().dia;
}

void fixar(const QDateTime& momento)
{
    std::lock_guard g(trava);
    fixo = momento;
    temFixo = momento.isValid();
    ++mudancas;
}

}  // namespace relogio
