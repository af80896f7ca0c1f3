#pragma once

class TMotorPDVEnc;

// The page "Financiamento" (`TabFinanciamento`): a finance company's plan,
// its coefficients and the amount financed; at the closing the financing,
// its receivables and cash rows.
class TFinanciamentoPDVEnc {
public:
    explicit TFinanciamentoPDVEnc(TMotorPDVEnc& Motor);
    ~TFinanciamentoPDVEnc();

    void btFinanciamentoClick();
    void btOkFinancClick();
    void btCancelFinancClick();
    // Step 9.1.8 of the closing, inside its transaction.
    void PGravaFinanciamento();
    double FValorLiquidoFinanciamento() const;
    double VlrFinanciar() const;
    bool PerguntasAntesDaGravacao();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
