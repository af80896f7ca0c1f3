#include "refdata/screens/registro_telas_refdata.h"

#include "refdata/screens/mostra_contas.h"

void registrarTelasRefdata()
{
    RegistrarEscolhaContaContabil();
}
