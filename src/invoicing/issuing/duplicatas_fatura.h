#pragma once

#include <QObject>
#include <QString>
#include <memory>

class TMotorFatura;
class TPrintFast;
class TSQLQuery;
class TVlrExtenso;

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

    TPrintFast& PFEmiBo() { return *pf_; }

private:
    TSQLQuery& conjunto(const char* Nome);

    TMotorFatura& m_;
    // The layout's table fields name these data sets.
    QObject formulario_;
    std::unique_ptr<TPrintFast> pf_;
    std::unique_ptr<TVlrExtenso> extenso_;
    int impressas_ = 0;
};
