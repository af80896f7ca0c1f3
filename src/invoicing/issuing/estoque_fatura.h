#pragma once

class TMotorFatura;

// The free stock of the items, the stock movements, reservations and serial
// numbers of the invoice.
class TEstoqueFatura {
public:
    explicit TEstoqueFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
