#pragma once

#include <QString>

class TMotorFatura;

// The carrier, the vehicle and the volumes of the invoice.
class TTransporteFatura {
public:
    explicit TTransporteFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // Estado := the state of the vehicle with that plate.
    void FEstadoVeiculo(const QString& Placa, QString& Estado);
    void PAtualizaRntrc();

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"

// Minimal: the vehicle register is read by the transport step.
inline void TTransporteFatura::FEstadoVeiculo(const QString&, QString&)
{
    registroDetalhe::naoImplementada();
}

// Minimal: without a plate there is no RNTRC to look up.
inline void TTransporteFatura::PAtualizaRntrc()
{
    if (!m_.Visao().Texto(QStringLiteral("Placa")).trimmed().isEmpty())
        registroDetalhe::naoImplementada();
}
