#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The origin-document search of the tab "Com Documen&to de Origem": its filters, the documents found and the items of the current one.
class TPesquisaOrigemTrocas {
public:
    explicit TPesquisaOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TPesquisaOrigemTrocas();

    // --- called by the other topics
    // "Localizar &Documento(s)".
    void PLocalizaDocumentos();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
