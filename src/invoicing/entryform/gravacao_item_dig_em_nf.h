#pragma once

class TMotorDigEmNf;

// Confirming an item: the checks, the PEDIDOI row and what is written with it (descriptions, serials, audit rows), in one transaction.
class TGravacaoItemDigEmNf {
public:
    explicit TGravacaoItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
