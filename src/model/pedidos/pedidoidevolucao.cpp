/*
 * Gives each returned-item row its own tax values, created and freed where TImposto is complete,
 * and totals a list's quantities.
 */
#include "model/pedidos/pedidoidevolucao.h"

#include "model/impostos/imposto.h"

TPedidoidevolucao::TPedidoidevolucao() : impostos_(std::make_unique<TImposto>()) {}

TPedidoidevolucao::~TPedidoidevolucao() = default;

double TColPedidoidevolucao::RetornaTotalQuantidade() const
{
    double total = 0;
    for (const auto& linha : Itens())
        total += linha->GetQuantidade();
    return total;
}
