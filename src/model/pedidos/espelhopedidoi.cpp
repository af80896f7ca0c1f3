#include "model/pedidos/espelhopedidoi.h"
