#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// A stored exchange: found by its number, picked in the query or among the
// customer's, shown, altered and deleted.
class TTrocasGravadas {
public:
    explicit TTrocasGravadas(TMotorLancamentoTrocas& Motor);
    ~TTrocasGravadas();

    // --- called by the other topics
    // The modes other than include.
    void PExecutaOperacao();
    // Leaving the exchange number with Enter: the exchange loaded.
    bool FCarregaTroca();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
