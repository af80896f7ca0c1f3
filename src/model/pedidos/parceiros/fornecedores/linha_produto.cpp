#include "model/pedidos/parceiros/fornecedores/linha_produto.h"
