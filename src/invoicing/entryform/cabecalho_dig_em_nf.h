#pragma once

class TMotorDigEmNf;

// The header fields of the entry form (operation, date, order number, customer, sellers, payment term, carrier), their exits and the header checks.
class TCabecalhoDigEmNf {
public:
    explicit TCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- used by the taxes of the items (taxes/), to be folded in ---------------
    // An import operation: a header CFOP of the 3 group, no sale return.
    bool FOperacaoImportacao();

private:
    TMotorDigEmNf& m_;
};
