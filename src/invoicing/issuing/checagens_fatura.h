#pragma once

class TMotorFatura;

// The checks before billing and those of the freight and the discount.
class TChecagensFatura {
public:
    explicit TChecagensFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Execucao ---
    // The checks before billing; false when one refused (it said why).
    bool FValidaDadosNotaFiscal();
    // The order already has a valid invoice; a NULL Cancelado counts as
    // valid.
    bool FPedidoJaFaturado();

private:
    TMotorFatura& m_;
};
