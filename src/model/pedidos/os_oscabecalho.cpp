#include "model/pedidos/os_oscabecalho.h"
