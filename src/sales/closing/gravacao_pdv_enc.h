#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <optional>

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

    // The input box of the number of copies (caption, prompt, default):
    // the text typed. The closing screen registers it.
    struct TPerguntaCopias : FuncaoRegistrada<QString(const QString& Titulo, const QString& Rotulo,
                                                      const QString& Padrao)> {};

    void BtOkEncerraClick();
    void PGravaEncerra();
    void PGravaDeposito();
    void PGeraIntegracaoPdv();

private:
    // The recording and its checks, inside the open transaction.
    void gravar(bool GravarPedido, bool GerarCreditoDoTroco, std::optional<bool> RespostaCaixa, QString& AvisoCredito);
    // After the commit: print, clear and re-arm the counter screen, close.
    void concluir();
    // The screen enabled again after a refusal or a failure.
    void liberarTela();

    TMotorPDVEnc& m_;
};
