#pragma once

class TMotorDigEmNf;

// A future-delivery document ("Simples Remessa (Entrega)") delivers no more
// of an item than remains of the invoiced origin line it is related to.
class TEntregaFuturaDigEmNf {
public:
    explicit TEntregaFuturaDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // True for any other operation; otherwise every item above its balance
    // is listed (and the list shown) and the answer is false.
    bool FValidaSaldoEntregaFutura();
    // The delivery of a future-delivery sale is made from the billing NF-e:
    // without items yet, the clerk is told to select it (focus on the
    // selection button) and the answer is false. True otherwise.
    bool FValidaEntregaFutura();
    // An operation for a rural producer's counter-note needs the producer's
    // own note: without its number the clerk is told so, the note's entry
    // opens when its button can be used, and the answer is false.
    bool FValidaContraNotaProdutor();

private:
    TMotorDigEmNf& m_;
};
