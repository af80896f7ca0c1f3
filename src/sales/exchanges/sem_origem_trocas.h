#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The tab "Se&m Documento de Origem": one item exchanged without an origin document, and the alteration of such a line.
class TSemOrigemTrocas {
public:
    explicit TSemOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TSemOrigemTrocas();

    // --- called by the other topics
    // The current exchange line (one without origin) put on the tab for
    // alteration.
    void PAlteraItemSemOrigem();
    // Forgets the product held by the tab.
    void DescartarProduto();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
