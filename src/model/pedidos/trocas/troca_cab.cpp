/*
 * Gives a new exchange header an empty item list and totals the exchange through that list.
 */
#include "model/pedidos/trocas/troca_cab.h"

TTroca_cab::TTroca_cab() : itens_(std::make_shared<TColTroca_item>()) {}

TTroca_cab::~TTroca_cab() = default;

double TTroca_cab::RetornaTotal() const
{
    return itens_ ? itens_->RetornaTotalValor() : 0;
}
