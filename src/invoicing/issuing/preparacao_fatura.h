#pragma once

class TMotorFatura;

// Set-up of the issuing form, the controls by operation kind, the set-up
// texts and recipient data, the close, the keys and the retention button.
class TPreparacaoFatura {
public:
    explicit TPreparacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by checks and numbering ---
    // The tax-retention button: hidden and its product retentions taken off
    // the sale for an order or a series-D note; for an electronic invoice
    // shown when PARANF asks for typed retentions on a sale operation.
    void PConfiguraRetencaoImpostos(bool NotaFiscal);
    // Hands the header discount to the entry form's document object and
    // keeps the approximate-tax text of DadosAdic current.
    void PAtualizaDescontoDocumento();

private:
    TMotorFatura& m_;
};
