#include "model/pedidos/venda_bo.h"
