/*
 * Defines constructor and destructor where TCidades is complete, as unique_ptr needs.
 */
#include "model/pedidos/parceiros/clientes/compclie.h"

#include "refdata/localidades/cidades.h"

TCompclie::TCompclie() = default;
TCompclie::~TCompclie() = default;
