#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <vector>

// The makers of the customer history frame's pages, in tab order.
std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico();
