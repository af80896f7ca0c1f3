#pragma once

class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by checks and numbering ---
    // The customer's state differs from the branch's.
    bool FClienteForaDoEstado();
    // No item's product refuses the freight's reduction of the ICMS base.
    bool FReduzBaseICMSFreteTodos();
    // A complement document whose tax values are typed in.
    bool FComplementoImpostosInformados();
    // The item mix of the order: 1 goods, 2 services, 3 both, 0 none.
    int FTipoItensPedido();
    // The order's total when no invoice is issued: the stored total, else
    // the sum of its live items (cancelled ones never count).
    double FTotalPedido();
    // Writes the form's discounts into the order's header in a transaction
    // of its own (refused while a billing runs); a failure is shown as
    // "Erro ao recalcular o rateio" and leaves the header as it was.
    void PGravaDescontoPedido();

private:
    TMotorFatura& m_;
};
