#include "model/pedidos/parceiros/credito_fornecedor.h"
