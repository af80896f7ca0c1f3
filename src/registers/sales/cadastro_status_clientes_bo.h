#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "registers/sales/clascli.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The customer statuses register without its window: the statuses by their
// three-digit code, the code proposed for a new one, the check of a typed
// code, whether a customer has a status, and the writes, each in one
// transaction with its integration row (table "ClasCli") when the
// installation integrates. Works on the caller's connection (not owned);
// database errors reach the caller unchanged.
class TCadastroStatusClientesBO {
public:
    explicit TCadastroStatusClientesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    std::vector<std::unique_ptr<TClascli>> Lista(bool PorDescricao);
    std::unique_ptr<TClascli> Retorna(const QString& Codigo);
    // One more than the highest code, zero-filled to three ("999" gives
    // "000"); a highest code that is not a number gives the warning naming it.
    TProximoCodigo ProximoCodigo();
    // A typed code as it is kept: its last three characters, zero-filled.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not numbers are refused, then the rule of
    // existence for the operation.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    bool EmUso(const QString& Codigo);

    // The new status; a code taken meanwhile fails the whole save with the
    // driver's text. Answers the code then proposed for the next one, read
    // in the same transaction.
    TProximoCodigo Inclui(const TClascli& Status);
    void Altera(const TClascli& Status);
    void Exclui(const QString& Codigo);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
