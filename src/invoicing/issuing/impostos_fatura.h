#pragma once

class TMotorFatura;

// The ICMS ST of the items, the import base, the typed-in tax values and the
// service retentions.
class TImpostosFatura {
public:
    explicit TImpostosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Totais ---
    // The header CFOP is an import's (first or sixth character "3") and
    // the operation is no sale return.
    bool FOperacaoImportacao();
    // The ST is added to the total without being highlighted.
    bool FSTNaoDestacado();

private:
    TMotorFatura& m_;
};
