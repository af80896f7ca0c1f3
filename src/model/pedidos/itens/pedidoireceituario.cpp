#include "model/pedidos/itens/pedidoireceituario.h"
