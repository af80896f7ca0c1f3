#pragma once

class TMotorDigEmNf;

// The header fields of the entry form (operation, date, order number, customer, sellers, payment term, carrier), their exits and the header checks.
class TCabecalhoDigEmNf {
public:
    explicit TCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
