#pragma once

class TMotorFatura;

// The ICMS ST of the items, the import base, the typed-in tax values and the
// service retentions.
class TImpostosFatura {
public:
    explicit TImpostosFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
