#include "model/pedidos/fornecedor.h"
