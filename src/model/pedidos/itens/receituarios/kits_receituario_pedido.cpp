#include "model/pedidos/itens/receituarios/kits_receituario_pedido.h"
