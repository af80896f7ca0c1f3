#pragma once

class TMotorFatura;

// The carrier, the vehicle and the volumes of the invoice.
class TTransporteFatura {
public:
    explicit TTransporteFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by checks and numbering ---
    // Volumes, plate, vehicle state and RNTRC before billing.
    bool FValidaDadosTransporte();
    // The credit balance of an ICMS credit reversal (with the special
    // documents).
    bool FValidaSaldoCredor();
    bool FConfereNotaSaldoCredor();
    bool FValidaNotaDiferencaSaldo();

private:
    TMotorFatura& m_;
};
