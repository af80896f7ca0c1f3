#include "invoicing/screens/registro_telas_invoicing.h"

void registrarTelasInvoicing() {}
