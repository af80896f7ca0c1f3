#include "model/pedidos/pedido/tipos_pedido.h"
