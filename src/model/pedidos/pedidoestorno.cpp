#include "model/pedidos/pedidoestorno.h"
