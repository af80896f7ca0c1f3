#include "model/pedidos/parceiros/compclie.h"

#include "refdata/cidades.h"

TCompclie::TCompclie() = default;
TCompclie::~TCompclie() = default;
