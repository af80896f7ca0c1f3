#pragma once

class TMotorDigEmNf;

// The billing start of the entry form: the checks of the header, the items,
// the operation and the parameters, the taxes of every item and the hand-over
// of the taxed document to the issuing form. Writes nothing but what its
// steps name (prescriptions, a cleared sale type).
class TFaturamentoDigEmNf {
public:
    explicit TFaturamentoDigEmNf(TMotorDigEmNf& Motor);
    ~TFaturamentoDigEmNf();

    // "&Faturar": runs the checks in order and opens the issuing form.
    void BtFatCabClick();

private:
    TMotorDigEmNf& m_;
};
