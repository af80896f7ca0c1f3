#pragma once

class TMotorFatura;

// The payment forms, receivables, cash and credits of the billing, the
// release password and the credit limit.
class TFinanceiroFatura {
public:
    explicit TFinanceiroFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Execucao ---
    // The imported order's finance can follow the invoice.
    bool FValidaValorLiquidoImportado();

private:
    TMotorFatura& m_;
};
