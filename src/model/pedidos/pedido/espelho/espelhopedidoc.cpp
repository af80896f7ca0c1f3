#include "model/pedidos/pedido/espelho/espelhopedidoc.h"
