/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "model/pedidos/parceiros/compclie.h"

#include "refdata/localidades/cidades.h"

TCompclie::TCompclie() = default;
TCompclie::~TCompclie() = default;
