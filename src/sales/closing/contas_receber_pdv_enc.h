#pragma once

#include <QString>

class TMotorPDVEnc;

// The page "Contas a Receber" (`TabReceber`): client, term, document type,
// surcharge and value, the installments screen, the credit-limit release;
// at the closing the receivables, their integration rows, the order's
// document type and the cash rows of the part paid at once.
class TContasReceberPDVEnc {
public:
    explicit TContasReceberPDVEnc(TMotorPDVEnc& Motor);
    ~TContasReceberPDVEnc();

    void BtReceberClick();
    bool CodClienteExit2();
    bool CodPrazoExit2();
    bool FValidaValorReceber();
    void BtOkRecClick();
    void BtCancRecClick();
    void BtParcelasClick();
    // Step 9.1.4 of the closing, inside its transaction.
    void PGravaReceber();
    void PGeraIntegracaoReceber(const QString& CodEmpresa, const QString& NumDocOrig);
    // Questions the closing step asks are asked before the transaction.
    bool PerguntasAntesDaGravacao();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
