#pragma once

#include <QString>

class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by impostos ---
    // A complement document whose tax values are typed in.
    bool FComplementoImpostosInformados() const;
    // A purchase return whose IPI and ST are typed in.
    bool FDevolucaoImpostosInformados() const;
    // The operation adds IPI to the total without highlighting it.
    bool FIPINaoDestacado() const;
    // False, with a warning naming the field, when the enabled edit holds a
    // negative value (the edit is then cleared).
    bool FValidaValorNaoNegativo(const QString& Edit, const QString& Nome);

private:
    TMotorFatura& m_;
};
