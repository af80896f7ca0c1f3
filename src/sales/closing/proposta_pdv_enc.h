#pragma once

class TMotorPDVEnc;

// The page "Proposta" (`TabProposta`): a lower price for the whole sale,
// within the minimum profit or released.
class TPropostaPDVEnc {
public:
    explicit TPropostaPDVEnc(TMotorPDVEnc& Motor);
    ~TPropostaPDVEnc();

    void btPropostaClick();
    void PGeraProposta();
    void brPropostaOkClick();
    void btCancelarPropostaClick();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
