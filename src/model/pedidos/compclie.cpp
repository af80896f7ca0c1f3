/*
 * Defines the constructor and destructor out of line with default behaviour.
 */
#include "model/pedidos/compclie.h"

#include "refdata/cidades.h"

TCompclie::TCompclie() = default;
TCompclie::~TCompclie() = default;
