#include "model/pedidos/itens/kits_receituario_pedido.h"
