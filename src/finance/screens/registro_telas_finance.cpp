#include "finance/screens/registro_telas_finance.h"

#include "finance/history/screens/inc_cr.h"

void registrarTelasFinance()
{
    // The customer credit entry: the menu item "Cr&édito".
    TFIncCr::Registrar();
}
