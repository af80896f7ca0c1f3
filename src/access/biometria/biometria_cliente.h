#pragma once

#include <QString>

struct TResultadoLiberacaoGerente;

// The customer fingerprint check of one identification at the counter: the
// caller that asks for it owns it, the identification screen fills it, and
// a manager release that stands in for the finger settles it.
//
// NaoConfirmada: the check has not been passed. A caller that must confirm
// a chosen customer sets it before showing the identification; cancelling
// sets it; a confirmed identification and a manager release clear it.
// CodCliente: the customer code found when no customer was expected.
struct TVerificacaoBiometrica {
    bool NaoConfirmada = false;
    QString CodCliente;

    // A manager's release stands for the customer's finger: a released
    // answer clears NaoConfirmada; a refused one leaves the check as it is.
    // Returns whether it was released.
    bool AplicaLiberacao(const TResultadoLiberacaoGerente& Liberacao);
};
