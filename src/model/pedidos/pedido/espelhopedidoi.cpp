#include "model/pedidos/pedido/espelhopedidoi.h"
