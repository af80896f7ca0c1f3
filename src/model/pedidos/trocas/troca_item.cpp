/*
 * Starts an item with empty lot and serial lists but no delivery data, and adds up the items of a
 * list.
 */
#include "model/pedidos/trocas/troca_item.h"

#include "model/estoque/entregas/entregac.h"

TTroca_item::TTroca_item()
    : lotes_(std::make_shared<TColTroca_item_complemento_lote>()),
      series_(std::make_shared<TColTroca_item_complemento_serie>())
{
}

TTroca_item::~TTroca_item() = default;

double TColTroca_item::RetornaTotalValor() const
{
    double total = 0;
    // Each value already covers the whole quantity: 3 pieces worth 30 together add 30, not 90.
    for (const TTroca_item* item : Itens())
        total += item->GetValor();
    return total;
}

// Units are not converted: 2 of one unit and 3 of another give 5.
double TColTroca_item::RetornaTotalQuantidade() const
{
    double total = 0;
    for (const TTroca_item* item : Itens())
        total += item->GetQuantidade();
    return total;
}
