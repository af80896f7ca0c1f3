#pragma once

#include <QString>

class TMotorFatura;

// The checks before billing and those of the freight and the discount.
class TChecagensFatura {
public:
    explicit TChecagensFatura(TMotorFatura& Motor) : m_(Motor) {}

    // The discounts against the document and the parameters, the freight
    // type's controls, the accepted discount written to the order; after a
    // change of the freight the freight ICMS texts. False after a refusal
    // (Sender: the control left, or "" for the form).
    bool FValidaDescontoFrete(const QString& Sender);
    // The order has no goods item.
    bool FNaoExisteItemProduto();

    // --- added by Execucao ---
    // The checks before billing; false when one refused (it said why).
    bool FValidaDadosNotaFiscal();
    // The order already has a valid invoice; a NULL Cancelado counts as
    // valid.
    bool FPedidoJaFaturado();

private:
    TMotorFatura& m_;
};
