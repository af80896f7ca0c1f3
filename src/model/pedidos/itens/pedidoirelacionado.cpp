#include "model/pedidos/itens/pedidoirelacionado.h"
