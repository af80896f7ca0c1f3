#include "model/pedidos/trocas/troca_item_complemento_serie.h"
