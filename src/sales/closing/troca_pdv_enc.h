#pragma once

class TMotorPDVEnc;

// The exchange attached to a counter sale: the exchange screen opened from
// the closing (its button stays hidden), and the exchange order recorded
// in the closing's transaction.
class TTrocaPDVEnc {
public:
    explicit TTrocaPDVEnc(TMotorPDVEnc& Motor);
    ~TTrocaPDVEnc();

    void BtTrocaClick();
    // Called back while the counter order records the exchange.
    void PConfereMvGeralTroca();
    bool PerguntasAntesDaGravacao();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
