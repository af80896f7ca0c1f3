#include "sales/registro_sales.h"

void registrarSales() {}
