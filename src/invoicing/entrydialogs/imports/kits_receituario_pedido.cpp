#include "invoicing/entrydialogs/imports/kits_receituario_pedido.h"
