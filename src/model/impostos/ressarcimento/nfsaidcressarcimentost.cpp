/*
 * Defines here the members that destroy or replace the header's item list, since they need its
 * complete type.
 */
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"

#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"

TNfsaidcressarcimentost::TNfsaidcressarcimentost() = default;

TNfsaidcressarcimentost::~TNfsaidcressarcimentost() = default;

void TNfsaidcressarcimentost::SetItens(std::unique_ptr<TColNfsaidiressarcimentost> Valor)
{
    itens_ = std::move(Valor);
}
