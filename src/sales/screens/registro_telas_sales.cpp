#include "sales/screens/registro_telas_sales.h"

void registrarTelasSales() {}
