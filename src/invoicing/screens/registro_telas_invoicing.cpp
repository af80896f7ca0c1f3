#include "invoicing/screens/registro_telas_invoicing.h"

#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"

void registrarTelasInvoicing()
{
    // The entry form's engine opens its modal windows through these.
    TDialogosTelaDigEmNf::Registrar();
}
