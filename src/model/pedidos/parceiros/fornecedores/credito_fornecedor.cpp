#include "model/pedidos/parceiros/fornecedores/credito_fornecedor.h"
