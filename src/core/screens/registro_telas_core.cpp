#include "core/screens/registro_telas_core.h"

#include "core/screens/apresentador_qt.h"
#include "core/screens/janela_progresso.h"

void registrarTelasCore()
{
    apresentadorQt::instalar();
    // Work the user waits for runs behind a window that can cancel it.
    janelaProgresso::instalar();
}
