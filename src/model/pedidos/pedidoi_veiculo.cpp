#include "model/pedidos/pedidoi_veiculo.h"
