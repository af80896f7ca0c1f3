#pragma once

#include "sales/tef/dialogos_tef_dedicado.h"

// The operator's forms of a dedicated TEF transaction, each created for its
// request and freed after it. A form closed any other way than by its
// buttons answers as cancelled.
class TDialogosTefDedicadoTela : public IDialogosTefDedicado {
public:
    // Puts the forms where the card driver asks for them.
    static void Registrar();

    int FExecutaInfTefDedicado(const QString& Titulo, const QString& Texto, int TipoCampo, int Comando,
                               int TamMinimo, int TamMaximo, QString& Resposta) override;
    int FExecutaConsultaCheque(const QString& Titulo, QString& Resposta) override;
    void PExecutaConsultaCDC(const QString& Texto) override;
};
