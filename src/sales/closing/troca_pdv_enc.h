#pragma once

#include <QString>
#include <memory>

class TMotorPDVEnc;
class IFechamentoTroca;

// The exchange attached to a counter sale: the exchange screen opened from
// the closing (its button stays hidden), the credit the change of an
// exchange larger than the sale may become, the stock check of the
// exchange order recorded in the closing's transaction, and the exchange
// dropped or kept when the closing is cleared.
class TTrocaPDVEnc {
public:
    explicit TTrocaPDVEnc(TMotorPDVEnc& Motor);
    ~TTrocaPDVEnc();

    void BtTrocaClick();
    // Called back while the counter order records the exchange: the stock
    // entries of the exchange order just written are verified.
    void PConfereMvGeralTroca();
    // The credit question of an exchange larger than the sale, asked before
    // the transaction opens; never stops the closing.
    bool PerguntasAntesDaGravacao();
    // The change becomes the customer's credit because of the exchange
    // (the closing's credit decision takes it in).
    bool GerarCreditoDoTroco() const { return gerarCredito_; }
    // The exchange dropped or kept as the clearing leaves it; a kept one
    // goes back into the discount when DevolverDesconto.
    void Limpar(bool DevolverDesconto = true);

    // The closing's values as the exchange screen reads and writes them.
    IFechamentoTroca& Fechamento() { return *fechamento_; }

private:
    double valor(const QString& Controle) const;
    void ligarConferencia();

    TMotorPDVEnc& m_;
    std::unique_ptr<IFechamentoTroca> fechamento_;
    bool gerarCredito_ = false;
    // The exchange order the counter order has just written, and the
    // customer of its header.
    QString ordemTroca_, clienteTroca_;
};
