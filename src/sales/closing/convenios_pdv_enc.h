#pragma once

class TMotorPDVEnc;

// The page "Convênios" (`TabConvenio`): agreement cards into the closing's
// list; at the closing a CONVENCEFAT row and receivables per entry.
class TConveniosPDVEnc {
public:
    explicit TConveniosPDVEnc(TMotorPDVEnc& Motor);
    ~TConveniosPDVEnc();

    void BtConvenioClick();
    void BtOkConvClick();
    void BtCancConvClick();
    // Step 9.1.5 of the closing, inside its transaction.
    void PGravaConvenios();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
