#pragma once

class TMotorFormaPagamento;

// The per-form totals beside the tabs and the remaining value: the sums of
// the entry grids, the receivables value and the financing, shown with two
// decimals; the remaining value may be negative.
class TTotaisFormaPagamento {
public:
    explicit TTotaisFormaPagamento(TMotorFormaPagamento& Motor) : m_(Motor) {}

    double FTotalConvenios() const;
    double FTotalCheques() const;
    double FTotalDepositos() const;
    double FTotalCartDigital() const;
    // ValorReceberParcela when above zero, else ValorRec.
    double FValorReceber() const;
    // The total box plus the change, less every form, each side rounded
    // to two decimals.
    double FValorRestante() const;
    void PMostraTotais();
    // The totals refreshed and the status panel cleared.
    void PAtualizaTotais();

    // A money box of the screen, read back as a number (0 when empty).
    double Valor(const char* Controle) const;

private:
    TMotorFormaPagamento& m_;
};
