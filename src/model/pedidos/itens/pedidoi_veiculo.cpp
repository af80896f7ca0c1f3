#include "model/pedidos/itens/pedidoi_veiculo.h"
