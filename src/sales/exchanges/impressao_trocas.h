#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The exchange receipt (70 mm roll) and the landscape and half-sheet listings.
class TImpressaoTrocas {
public:
    explicit TImpressaoTrocas(TMotorLancamentoTrocas& Motor);
    ~TImpressaoTrocas();

    // --- called by the other topics
    void PImprimeComprovante(const TTroca_cab& Troca, bool Reimpressao);
    void PImprimeListagem(const TTroca_cab& Troca);
    void PImprimeListagemMeiaFolha(const TTroca_cab& Troca);
    // Print mode: what to print again for the stored exchange, with the
    // reprint permission or a release.
    void PReimprimeTroca();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
