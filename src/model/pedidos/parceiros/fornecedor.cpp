#include "model/pedidos/parceiros/fornecedor.h"
