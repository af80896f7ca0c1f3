#include "model/pedidos/parceiros/comissao_escalonada.h"
