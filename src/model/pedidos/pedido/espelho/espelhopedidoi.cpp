#include "model/pedidos/pedido/espelho/espelhopedidoi.h"
