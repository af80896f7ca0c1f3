#pragma once

class TMotorDigEmNf;

// The header's display, clearing and save, the order numbering and sale type, and the opening and closing of the form.
class TGravacaoCabecalhoDigEmNf {
public:
    explicit TGravacaoCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
