#pragma once

// What the NF-e exchange waits and checks through, replaceable by tests:
// the pause between polls, the internet check, and the one global cancel
// check the send form registers while it runs a send.

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

// Sleeps that many ms (the thread's sleep when none is registered).
struct TEsperaNFe : FuncaoRegistrada<void(int Ms)> {};
// Whether the machine reaches the internet (FVerificaInternet when none is
// registered); Exibir warns the user when it does not.
struct TVerificaInternetNFe : FuncaoRegistrada<bool(bool Exibir)> {};

namespace trocaNFe {
void esperar(int Ms);
bool internet(bool Exibir);
}  // namespace trocaNFe

// Stores the one cancel check the waiting loops call on every pass (an
// empty function clears it).
void PRegistraVerificaCancelamento(std::function<bool()> Verificacao);
// The stored check's answer; false when none is stored.
bool FCancelamentoSolicitado();
