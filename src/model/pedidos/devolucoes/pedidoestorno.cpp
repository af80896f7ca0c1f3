#include "model/pedidos/devolucoes/pedidoestorno.h"
