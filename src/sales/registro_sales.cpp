#include "sales/registro_sales.h"

#include "sales/billingcancel/cancela_fatur.h"
#include "sales/cancelform/motor_canc_fat.h"
#include "sales/dialogs/desconto_grupo_bo.h"
#include "sales/dialogs/preco_bo.h"

void registrarSales()
{
    registrarPermiteCancelarFaturamento();
    // The billing cancellation for the screens and runs that undo a billing.
    TCancelaFatur::RegistrarNasRotinas();
    // The product prices and the group discount limits the sale screens ask.
    TPrecoBO::Registrar();
    TDescontoGrupoBO::Registrar();
}
