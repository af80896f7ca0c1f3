#include "finance/screens/registro_telas_finance.h"

void registrarTelasFinance()
{
}
