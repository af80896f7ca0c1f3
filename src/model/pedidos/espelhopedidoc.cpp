#include "model/pedidos/espelhopedidoc.h"
