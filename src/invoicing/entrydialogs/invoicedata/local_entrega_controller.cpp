/*
 * Looks up the registered delivery-place controller afresh on each get() call.
 */
#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"

#include "core/funcoes/registro.h"

ILocalEntregaController& ILocalEntregaController::get() { return Registro<ILocalEntregaController>::exigido(); }
