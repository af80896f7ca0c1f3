#include "model/pedidos/itens/prdncad.h"
