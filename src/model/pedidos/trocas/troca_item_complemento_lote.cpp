#include "model/pedidos/trocas/troca_item_complemento_lote.h"
