#include "model/pedidos/pedidocfretes.h"
