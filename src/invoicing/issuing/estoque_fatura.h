#pragma once

class TMotorFatura;

// The free stock of the items, the stock movements, reservations and serial
// numbers of the invoice.
class TEstoqueFatura {
public:
    explicit TEstoqueFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Execucao ---
    // The stock movements of the billed items, in the run; true when every
    // item was written.
    bool FGravaEstoqueFatura();

private:
    TMotorFatura& m_;
};
