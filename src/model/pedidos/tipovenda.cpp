#include "model/pedidos/tipovenda.h"
