/*
 * Holds a kit's component list and swaps in an empty one when given none, so callers can loop
 * without checking.
 */
#include "model/pedidos/kits/kitcab.h"

TKitcab::TKitcab() : itens_(std::make_unique<TColKititem>()) {}
TKitcab::~TKitcab() = default;

void TKitcab::SetItens(std::unique_ptr<TColKititem> Valor)
{
    itens_ = Valor ? std::move(Valor) : std::make_unique<TColKititem>();
}

TKitcab* TColKitcab::GetItem(int Indice) const
{
    return Indice >= 0 && Indice < Count() ? TListaDe<TKitcab>::GetItem(Indice) : nullptr;
}
