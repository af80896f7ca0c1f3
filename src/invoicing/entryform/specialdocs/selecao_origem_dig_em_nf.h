#pragma once

class TMotorDigEmNf;

// The button beside the header CFOP ("Seleção de Notas Fiscais já
// emitidas."): by the operation it opens the selection the special document
// starts from, the received CT-e of a freight annulment or the last entry
// document of an ST refund.
class TSelecaoOrigemDigEmNf {
public:
    explicit TSelecaoOrigemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void btnSelNFEmitidasClick();
    // SaidaCabecalho: called from the operation or order-number exit.
    void PSelecionaDocumentoOrigem(bool SaidaCabecalho = false);
    bool FSelecionaCTeAnulacao(bool& Confirmado);
    bool FPreparaRessarcimentoST();
    // The active, unblocked customer whose CNPJ is the branch's own; empty
    // when there is none.
    QString FClienteDaFilial();

private:
    void gravaEFatura();
    // The issued-invoice selection of every other operation.
    void selecionaNotaEmitida();
    TMotorDigEmNf& m_;
};
