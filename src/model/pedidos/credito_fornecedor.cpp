#include "model/pedidos/credito_fornecedor.h"
