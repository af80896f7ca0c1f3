#include "model/pedidos/pedido/espelhopedidoc.h"
