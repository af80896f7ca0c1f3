#include "model/pedidos/parceiros/clientes/clientecontatos.h"
