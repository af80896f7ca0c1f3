#include "model/pedidos/pedido/tipos/tipovenda.h"
