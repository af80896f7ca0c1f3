#include "invoicing/entrydialogs/kits_receituario_pedido.h"
