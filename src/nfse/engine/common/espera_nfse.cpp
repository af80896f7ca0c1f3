/*
 * Hands the wait to the registered function if there is one, otherwise blocks the calling thread.
 */
#include "nfse/engine/common/espera_nfse.h"

#include <QThread>

void PAguardaNFSe(int Milissegundos)
{
    if (const auto& espera = Registro<TEsperaNFSe>::atual())
        espera(Milissegundos);
    else
        QThread::msleep(static_cast<unsigned long>(Milissegundos));
}
