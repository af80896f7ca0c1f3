#include "model/pedidos/parceiros/fornecedores/linha_fornecedor.h"
