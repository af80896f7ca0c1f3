#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
