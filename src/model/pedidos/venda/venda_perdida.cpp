#include "model/pedidos/venda/venda_perdida.h"
