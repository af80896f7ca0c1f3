#include "sales/registro_sales.h"

#include "sales/cancelform/motor_canc_fat.h"

void registrarSales()
{
    registrarPermiteCancelarFaturamento();
}
