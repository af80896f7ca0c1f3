#pragma once

class TMotorFatura;

// The payment forms, receivables, cash and credits of the billing, the
// release password and the credit limit.
class TFinanceiroFatura {
public:
    explicit TFinanceiroFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by checks and numbering ---
    bool FValidaFormasPagamento();
    // The cash account typed: registered and analytic.
    bool ContaCxaExit2();
    bool FValidaRegimeCaixa();
    bool FChecaLimiteCredito();

private:
    TMotorFatura& m_;
};
