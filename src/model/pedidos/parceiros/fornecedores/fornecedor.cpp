#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
