#include "model/pedidos/parceiros/clientes/compcliente.h"
