#pragma once

class TMotorFatura;

// The billing run, its completion through the invoice issuer and the
// document header.
class TExecucaoFatura {
public:
    explicit TExecucaoFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
