/*
 * Keeps the code that may destroy the item list where its full type is included, as unique_ptr
 * needs.
 */
#include "model/impostos/nfsaidcressarcimentost.h"

#include "model/impostos/nfsaidiressarcimentost.h"

TNfsaidcressarcimentost::TNfsaidcressarcimentost() = default;

TNfsaidcressarcimentost::~TNfsaidcressarcimentost() = default;

void TNfsaidcressarcimentost::SetItens(std::unique_ptr<TColNfsaidiressarcimentost> Valor)
{
    itens_ = std::move(Valor);
}
