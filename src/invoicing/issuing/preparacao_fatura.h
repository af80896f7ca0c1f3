#pragma once

class TMotorFatura;

// Set-up of the issuing form, the controls by operation kind, the set-up
// texts and recipient data, the close, the keys and the retention button.
class TPreparacaoFatura {
public:
    explicit TPreparacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Totais ---
    // The header discount into the entry form's document object, whose
    // items reload their approximate tax burden.
    void PAtualizaDescontoDocumento();

private:
    TMotorFatura& m_;
};
