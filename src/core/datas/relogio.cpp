/*
 * Gives the current time, or a fixed moment while fixar has set one. The atomic flag lets agora
 * skip the mutex when nothing is fixed.
 */
#include "core/datas/relogio.h"

#include <atomic>
#include <mutex>

namespace relogio {

namespace {
std::mutex trava;
QDateTime fixo;
std::atomic_bool temFixo{false};
}  // namespace

QDateTime agora()
{
    if (temFixo.load()) {
        std::lock_guard g(trava);
        // Checked again under the lock, since fixar may have cleared the moment after the flag was
        // read.
        if (fixo.isValid())
            return fixo;
    }
    return QDateTime::currentDateTime();
}

QDate hoje()
{
    return agora().date();
}

// An invalid momento brings the system clock back.
void fixar(const QDateTime& momento)
{
    std::lock_guard g(trava);
    fixo = momento;
    temFixo = momento.isValid();
}

}  // namespace relogio
