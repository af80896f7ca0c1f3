/*
 * Hands the whole registration over to RegistrarEscolhaContaContabil.
 */
#include "refdata/screens/registro_telas_refdata.h"

#include "refdata/financeiro/screens/mostra_contas.h"

void registrarTelasRefdata()
{
    RegistrarEscolhaContaContabil();
}
