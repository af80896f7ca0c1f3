#include "model/pedidos/itens/ambiente.h"
