#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The exchange entry form's start-up, modes, buttons, keys, resets and closing.
class TModosLancamentoTrocas {
public:
    explicit TModosLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TModosLancamentoTrocas();

    // --- called by the other topics
    // Back to no mode: everything cleared and the buttons as the access
    // level allows.
    void PEstadoInicial();
    void PHabilitaBotoes(bool Sim);
    void PHabilitaCampos(bool Sim);
    // Status panel 1 for the mode button of that tag.
    void PMensagemStatus(int Tag);
    void PLimpaSemOrigem();
    // False when the clerk keeps the item without origin under alteration.
    bool FDescartaItemEmAlteracao();
    void PAtualizaTotalTroca();
    void PExecutaOperacao();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
