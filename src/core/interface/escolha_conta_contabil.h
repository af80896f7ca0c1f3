#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// The chart-of-accounts chooser a clerk picks an account from when an
// accounting posting lacks one. The reference registers register their
// dialog at start-up; the accounting routines ask through here. Without one
// registered, EscolheRegistrada raises "Rotina não implementada!".
struct TEscolhaContaContabil {
    // Set by the caller.
    QString CodEmpresa;          // branch whose accounts are listed
    QString NatLancamentos;      // "C", "D", "I" or empty: postings the account takes
    bool PermiteSintetica = true;
    int Ordem = 2;               // 0 analytic code, 1 reduced code, 2 description
    // Answered by the chooser; ContaAnal empty when the user cancelled.
    QString ContaAnal;
    QString Descricao;
    int ContaRedu = 0;
};

class IEscolhaContaContabil {
public:
    virtual ~IEscolhaContaContabil() = default;
    // Shows the chooser modally and fills the answer of Escolha.
    virtual void Escolhe(TEscolhaContaContabil& Escolha) = 0;

    static void EscolheRegistrada(TEscolhaContaContabil& Escolha);
};
