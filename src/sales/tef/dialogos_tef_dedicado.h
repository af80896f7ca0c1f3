#pragma once

#include <QString>

// The operator's side of a dedicated TEF transaction: while the card
// library runs a function it asks for typed answers, menu choices, amounts,
// the supervisor's password and the data of a cheque, and shows texts too
// long for a message box. Each request opens one small modal form, freed
// after it. The answers' results are the protocol with the driver.
// Registered by the sales screens at start-up.
class IDialogosTefDedicado {
public:
    enum TResultado : int {
        ResultadoOk = 1,        // answer given
        ResultadoCancelar = 2,  // the operator gave up
        ResultadoVoltar = 4,    // back to the library's previous request
    };

    virtual ~IDialogosTefDedicado() = default;

    // "TEF Dedicado": the request Texto (items separated by ";") under
    // Titulo; the answer, text or amount (Comando 34), in Resposta.
    virtual int FExecutaInfTefDedicado(const QString& Titulo, const QString& Texto, int TipoCampo, int Comando,
                                       int TamMinimo, int TamMaximo, QString& Resposta) = 0;
    // "Consulta de Cheques - TEF Dedicado": the typed cheque in Resposta.
    virtual int FExecutaConsultaCheque(const QString& Titulo, QString& Resposta) = 0;
    // "Consulta CDC": a long text, read and closed with OK.
    virtual void PExecutaConsultaCDC(const QString& Texto) = 0;
};
