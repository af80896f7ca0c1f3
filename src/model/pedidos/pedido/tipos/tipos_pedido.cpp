#include "model/pedidos/pedido/tipos/tipos_pedido.h"
