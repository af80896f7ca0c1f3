#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// "&OK": the save of an include, an alteration or a deletion, in one transaction, and what follows it.
class TGravacaoLancamentoTrocas {
public:
    explicit TGravacaoLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TGravacaoLancamentoTrocas();

    // --- called by the other topics
    void btnOkClick();
    // The exchange record built from the form.
    void PMontaTroca();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
