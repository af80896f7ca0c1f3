/*
 * Totals a lot list's balance without deducting reservations: 10 in, 4 written off, 3 reserved
 * gives 6.
 */
#include "model/estoque/lotes/lotes.h"

double TColLotes::SaldoTotal() const
{
    double saldo = 0;
    for (const auto& l : Itens())
        saldo += l->GetQuantidade() - l->GetQtdebaixada();
    return saldo;
}
