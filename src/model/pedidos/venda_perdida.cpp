#include "model/pedidos/venda_perdida.h"
