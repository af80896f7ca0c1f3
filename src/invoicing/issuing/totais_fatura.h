#pragma once

class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
