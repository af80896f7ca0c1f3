#include "model/pedidos/ambiente.h"
