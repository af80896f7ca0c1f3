#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
