#pragma once

#include <QString>

class TMotorPDVEnc;

// The page "Depósito em Conta" (`TabDeposito`): bank, agency, account,
// document, value and history of a deposit; the closing writes its bank
// row.
class TDepositoPDVEnc {
public:
    explicit TDepositoPDVEnc(TMotorPDVEnc& Motor);
    ~TDepositoPDVEnc();

    void BtDepositoClick();
    void BtOkDepositoClick();
    void BtCancelarDepositoClick();
    // What the bank row of the closing takes from the chosen account.
    struct TConta {
        QString CodEmpresa, ContaRedu, DC;
    };
    TConta ContaEscolhida() const;
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
