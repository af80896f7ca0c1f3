#pragma once

#include <QString>

class TMotorPDVEnc;

// The remote release requests of the closing (receivables above the credit
// limit, reason "06"; a proposal below the minimum profit, "07"), written
// to LIBERAPEDIDO and looked for when the clerk tries again.
class TLiberacoesPDVEnc {
public:
    explicit TLiberacoesPDVEnc(TMotorPDVEnc& Motor);
    ~TLiberacoesPDVEnc();

    // The receivables page's release request ("Liberação").
    void PSenhaLibRec();
    void BtLibPropostaClick();
    // With LiberadoRemoto armed: looks for the approval of the pending
    // request; LiberadoRemoto stays set only when one was found.
    void ChecaLibRemota();
    // Cleared and closed screen: no request pending.
    void Limpar();

    int NumLiberacao = -1;
    QString CodSenha;
    bool LiberadoRemoto = false;
    QString SolicitouLiberacaoReceber, SolicitouLiberacaoProposta;

private:
    TMotorPDVEnc& m_;
};
