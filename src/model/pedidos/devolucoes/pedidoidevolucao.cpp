/*
 * Adds up quantities already in memory; totals over the table come from the DAO.
 */
#include "model/pedidos/devolucoes/pedidoidevolucao.h"

double TColPedidoidevolucao::RetornaTotalQuantidade() const
{
    double total = 0;
    for (const auto& linha : Itens())
        total += linha->GetQuantidade();
    return total;
}
