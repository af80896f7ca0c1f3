#include "model/pedidos/prdncad.h"
