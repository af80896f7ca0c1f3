#pragma once

class TMotorFatura;

// The payment forms, receivables, cash and credits of the billing, the
// release password and the credit limit.
class TFinanceiroFatura {
public:
    explicit TFinanceiroFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by impostos ---
    // Clears the entry form's payment term and every payment form of the
    // composite, which keeps its header (branch, order, customer).
    void PLimpaFormasPagamento();

private:
    TMotorFatura& m_;
};
