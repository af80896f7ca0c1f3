#pragma once

class TMotorFatura;

// The bank slips of a billed invoice's receivables: whether they are due
// after the billing, then the slip printer of the receivables (the bank
// choice, the online, pre-printed or graphic route, the bank numbers and
// the e-mail of the slip file).
class TBoletosFatura {
public:
    explicit TBoletosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Imprimir: the operation generates receivables and the invoice's
    // receivables exist. Nothing without a payment; a cash term only when
    // the branch slips invoices at sight; only when the installation
    // prints slips after billing; a term that never issues slips warns.
    void PImprimeBoleta(bool Imprimir);

private:
    TMotorFatura& m_;
};
