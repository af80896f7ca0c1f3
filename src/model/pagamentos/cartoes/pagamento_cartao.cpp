/*
 * Adds up the covenant-card payments and the TEF card payments of a sale.
 */
#include "model/pagamentos/cartoes/pagamento_cartao.h"

double TColCartaoPos::Total() const
{
    double total = 0;
    for (const TPagamentoEmConvenio* p : Itens())
        total += p->GetValor();
    return total;
}

double TColCartaoTef::Total() const
{
    double total = 0;
    // The payment's own Total includes the surcharge, which GetValor alone would not show.
    for (const TPagamentoEmCartaoTef* p : Itens())
        total += p->Total();
    return total;
}
