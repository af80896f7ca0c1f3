#include "model/pedidos/tipos_pedido.h"
