#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "refdata/cadastros/operadoras_cel.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The mobile operators register without its window: the operators by their
// three-digit code, the code proposed for a new one, the checks of a typed
// code, name and e-mail extension, and the writes, each in one transaction.
// An operator that a customer's number names is not deleted. Works on the
// caller's connection (not owned); database errors reach the caller.
class TCadastroOperadorasCelBO {
public:
    explicit TCadastroOperadorasCelBO(TCustomConnection* Conexao);

    // Every operator in code order.
    std::unique_ptr<TColOperadorascel> Lista();
    // One more than the last operator's code of Operadoras, three digits;
    // "001" for none.
    static QString ProximoCodigo(const TColOperadorascel* Operadoras);
    // A code as it is shown and kept: trimmed, leading zeros up to three.
    static QString CodigoCompleto(const QString& Digitado);
    // The check of a typed code for the operation: blank and codes that are
    // not numbers are refused, then the rule of existence; the field is
    // cleared on every refusal.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    static bool NomeValido(const QString& Nome);
    static bool ExtensaoValida(const QString& Extensao);

    void Grava(const TOperadorascel& Operadora, bool Inclusao);
    // Whether a customer's mobile number names the operator.
    bool UsadaEmClientes(const QString& CodOpCel);
    void Exclui(const QString& CodOpCel);

private:
    TCustomConnection* conexao_;
};
