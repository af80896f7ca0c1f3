#pragma once

// What the NF-e exchange waits and checks through, replaceable by tests:
// the pause between polls, the internet check, and the one global cancel
// check the send form registers while it runs a send.

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>

class TSQLConnection;
#include <functional>

// Sleeps that many ms (the thread's sleep when none is registered).
struct TEsperaNFe : FuncaoRegistrada<void(int Ms)> {};
// Whether the machine reaches the internet (FVerificaInternet when none is
// registered); Exibir warns the user when it does not.
struct TVerificaInternetNFe : FuncaoRegistrada<bool(bool Exibir)> {};

// Starts the background synchronisation of the branch's pending documents
// (movement date "dd/MM/yyyy", mode 0 every kind); nothing when none is
// registered.
struct TIniciaSincronizacaoNFe
    : FuncaoRegistrada<void(const QString& CodEmpresa, const QString& DataMov, int Modo)> {};

// Sends one e-mail of the NF-e exchange; true when it went.
struct TEnvioEmailNFe : FuncaoRegistrada<bool(TSQLConnection* Conexao, const QString& Destinatario,
                                              const QString& Assunto, const QString& Corpo,
                                              const QStringList& Anexos)> {};

namespace trocaNFe {
void esperar(int Ms);
bool internet(bool Exibir);
}  // namespace trocaNFe

// Stores the one cancel check the waiting loops call on every pass (an
// empty function clears it).
void PRegistraVerificaCancelamento(std::function<bool()> Verificacao);
// The stored check's answer; false when none is stored.
bool FCancelamentoSolicitado();
