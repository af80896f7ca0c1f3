#include "model/pedidos/itens/receituarios/pedidoireceituario.h"
