#include "model/pedidos/pedidoirelacionado.h"
