#include "model/pedidos/parceiros/fornecedores/fornec_contato.h"
