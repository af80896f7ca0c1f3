#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The exchange grid, the customer who receives the credit, the exchange number's keys and the delivery button.
class TGradeLancamentoTrocas {
public:
    explicit TGradeLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TGradeLancamentoTrocas();

    // --- called by the other topics
    // A stored exchange in the header and the grid.
    void PMostraTroca(const TTroca_cab& Troca);

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
