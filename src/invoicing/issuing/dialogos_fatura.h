#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// The modal forms the issuing form opens, each one call with plain values
// in and out. Each subsystem registers its own at start-up; with none
// registered each call raises "Rotina não implementada!" before anything is
// written. Add a call in the section of the room that opens it.
class IDialogosFatura {
public:
    virtual ~IDialogosFatura() = default;

    // --- set-up and controls ---

    // --- checks and numbering ---

    // --- totals, taxes and retentions ---

    // --- texts ---
    // The dialog of the default observation and additional data of the
    // invoice ("Configurar campos de observação da NF."), modal.
    virtual void ConfiguraObservacoesNF() { registroDetalhe::naoImplementada(); }

    // --- stock and transport ---

    // --- payments, receivables, release password ---

    // --- the run and its completion ---

    // The ISS-rate alert ("DT": the branch may change the rate, "DF": it
    // may not), shown modally.
    virtual void AlertaAliquotaISS(const QString& Modo) { (void)Modo, registroDetalhe::naoImplementada(); }
    // The certificate association form ("Associar Certificado"), modally.
    virtual void AssociarCertificado() { registroDetalhe::naoImplementada(); }
};
