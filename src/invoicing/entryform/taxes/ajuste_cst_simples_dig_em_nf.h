#pragma once

class TMotorDigEmNf;

// Before billing, a Simples Nacional branch that still keeps ICMS CSTs on
// its items issues them as "041" with no ICMS rate or base, except the
// situations that stay valid under Simples Nacional (30, 60, 61) and the
// items of CSOSN 900.
class TAjusteCSTSimplesDigEmNf {
public:
    explicit TAjusteCSTSimplesDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // False only when the rewrite failed (its warning shown): billing does
    // not start.
    bool FAjustaCSTSimplesNacional();

private:
    TMotorDigEmNf& m_;
};
