#include "invoicing/registro_invoicing.h"

#include "invoicing/several_orders/nf_varios_pedidos_bo.h"

void registrarInvoicing()
{
    registrarPedidosSelecionados();
}
