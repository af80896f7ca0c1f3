/*
 * Runs the invoicing registrations one after another, so that start-up code needs a single call.
 */
#include "invoicing/registro_invoicing.h"

#include "invoicing/several_orders/printing/formulario_nf_var_ped.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "invoicing/several_orders/pedidos_da_nota.h"

void registrarInvoicing()
{
    registrarPedidosSelecionados();
    registrarPedidosDaNota();
    registrarFormularioNfVarPed();
}
