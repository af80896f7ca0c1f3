#include "model/pedidos/pedido/tipovenda.h"
