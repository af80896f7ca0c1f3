/*
 * Test double for the issuing form: setters keep their last argument in public fields, and some
 * calls also append a text to chamadas, so a test can check values and call order.
 */
#pragma once

#include "invoicing/entryform/engine/formulario_fatura.h"

#include <QStringList>

class TDigitacaoEmissaoNfBO;
class TSQLConnection;

// An issuing form that records what the billing start hands it.
class FormularioFaturaFalso : public IFormularioFatura {
public:
    void PDefineDocumento(TDigitacaoEmissaoNfBO& Documento) override
    {
        // Only the address is kept, so the document must outlive any use of this pointer.
        documento = &Documento;
        chamadas << QStringLiteral("PDefineDocumento");
    }
    void SetVlrNota(double Valor) override
    {
        vlrNota = Valor;
        // Logged without the "Set" prefix; expectations on chamadas must match this text exactly.
        chamadas << QStringLiteral("VlrNota");
    }
    // Leaves no entry in chamadas, so its order among the calls cannot be checked.
    void SetVlrNotaSomenteLeitura(bool Sim) override { vlrNotaSomenteLeitura = Sim; }
    void DescontoPercExit() override { chamadas << QStringLiteral("DescontoPercExit"); }
    void SetTipoFrete(int Indice) override { tipoFrete = Indice; }
    QStringList DadosAdic() const override { return dadosAdic; }
    void SetDadosAdic(const QStringList& Linhas) override { dadosAdic = Linhas; }
    void setBaseNotas(TSQLConnection* Base) override { baseNotas = Base; }
    void PImprimePedidoTabulado(const TPedidoImpressao& Pedido, TPrintFast&, bool) override
    {
        chamadas << QStringLiteral("PImprimePedidoTabulado ") + Pedido.NumOrdem;
    }
    // Constant: Show and Close do not change it.
    bool FFaturando() const override { return false; }
    void Show() override { chamadas << QStringLiteral("Show"); }
    void Close() override { chamadas << QStringLiteral("Close"); }

    TDigitacaoEmissaoNfBO* documento = nullptr;
    double vlrNota = 0;
    bool vlrNotaSomenteLeitura = false;
    // Starts at -1 so that a passed index 0 differs from no call.
    int tipoFrete = -1;
    QStringList dadosAdic;
    TSQLConnection* baseNotas = nullptr;
    QStringList chamadas;
};
