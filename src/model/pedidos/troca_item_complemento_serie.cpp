#include "model/pedidos/troca_item_complemento_serie.h"
