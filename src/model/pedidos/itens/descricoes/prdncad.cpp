#include "model/pedidos/itens/descricoes/prdncad.h"
