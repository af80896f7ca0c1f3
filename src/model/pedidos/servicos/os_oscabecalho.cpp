#include "model/pedidos/servicos/os_oscabecalho.h"
