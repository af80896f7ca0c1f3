#pragma once

class TMotorPDVEnc;

// F12 of the closing: the checks before anything is written, the one
// transaction (order, summary row, cheques, receivables, convênios, bank
// row, proposal discount, financing, cash, integration rows, credit,
// totals, final checks), the commit, the print and the re-armed counter
// screen; a failure rolls everything back and leaves the payment as typed.
class TGravacaoPDVEnc {
public:
    explicit TGravacaoPDVEnc(TMotorPDVEnc& Motor);
    ~TGravacaoPDVEnc();

    void BtOkEncerraClick();
    void PGravaEncerra();
    void PGravaDeposito();
    void PGeraIntegracaoPdv();

private:
    TMotorPDVEnc& m_;
};
