#pragma once

class TMotorFatura;

// The additional information, the tax and legal texts and the memo layout of
// printed forms.
class TTextosFatura {
public:
    explicit TTextosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Execucao ---
    // Completes the additional data and the observation with the legal and
    // tax lines of the computed document.
    void PComplementaTextosImpostos();

private:
    TMotorFatura& m_;
};
