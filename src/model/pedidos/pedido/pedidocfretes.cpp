#include "model/pedidos/pedido/pedidocfretes.h"
