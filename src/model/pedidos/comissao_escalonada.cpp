#include "model/pedidos/comissao_escalonada.h"
