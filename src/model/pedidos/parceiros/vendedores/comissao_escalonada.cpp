#include "model/pedidos/parceiros/vendedores/comissao_escalonada.h"
