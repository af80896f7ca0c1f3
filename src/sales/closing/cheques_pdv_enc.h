#pragma once

class TMotorPDVEnc;

// The page "Dados do Cheque" (`TabCheque`): same-day and post-dated
// cheques into the closing's list; at the closing their PRETERC rows and
// the cash row of the cheques.
class TChequesPDVEnc {
public:
    explicit TChequesPDVEnc(TMotorPDVEnc& Motor);
    ~TChequesPDVEnc();

    void BtChequeClick();
    void BtOkChClick();
    void BtCancChClick();
    // Step 9.1.3 of the closing, inside its transaction.
    void PGravaPreDatado();
    bool PerguntasAntesDaGravacao();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
