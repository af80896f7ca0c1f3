#include "invoicing/registro_invoicing.h"

void registrarInvoicing() {}
