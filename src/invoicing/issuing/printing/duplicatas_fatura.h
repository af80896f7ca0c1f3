#pragma once

#include <QString>
#include <memory>

class TEmissaoDuplicatas;
class TMotorFatura;
class TPrintFast;

// The duplicatas (trade bills) of a billed order's receivables, printed one
// after the other on the continuous form by the trade-bill layout
// (TABULADP), after the print destination "DUPLINF".
class TDuplicatasFatura {
public:
    explicit TDuplicatasFatura(TMotorFatura& Motor);
    ~TDuplicatasFatura();
    TDuplicatasFatura(const TDuplicatasFatura&) = delete;
    TDuplicatasFatura& operator=(const TDuplicatasFatura&) = delete;

    // The receivables of the logged branch, the order's customer and the
    // document "51" + the order number, by due date. Nothing without
    // receivables or without a trade-bill layout; a cancelled destination
    // prints nothing. Failures of the print leave as exceptions.
    void PEmiteDuplicata();
    // The bills printed by the last run.
    int Impressas() const { return impressas_; }

    TPrintFast& PFEmiBo();

private:
    TMotorFatura& m_;
    std::unique_ptr<TEmissaoDuplicatas> emissao_;
    int impressas_ = 0;
};
