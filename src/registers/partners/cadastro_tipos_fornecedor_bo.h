#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "registers/partners/tipofor.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The supplier types register without its window: the types by their
// three-digit code, the code proposed for a new one, the check of a typed
// code, whether a supplier has a type, and the writes, each in one
// transaction with its integration row (table "TipoFor") when the
// installation integrates. Works on the caller's connection (not owned);
// database errors reach the caller unchanged.
class TCadastroTiposFornecedorBO {
public:
    explicit TCadastroTiposFornecedorBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    std::vector<std::unique_ptr<TTipofor>> Lista(bool PorDescricao);
    std::unique_ptr<TTipofor> Retorna(const QString& Codigo);
    // One more than the highest code, zero-filled to three; "001" for an
    // empty table.
    TProximoCodigo ProximoCodigo();
    static QString CodigoCompleto(const QString& Digitado);
    // Blank, not a number, then (inclusion) a code already there or
    // (otherwise) a code not there.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    // Whether some supplier has the type (FORNECE.CODTIPO).
    bool EmUso(const QString& Codigo);

    // A code taken meanwhile fails the whole save with the driver's text;
    // answers the code then proposed for the next one.
    TProximoCodigo Inclui(const TTipofor& Tipo);
    void Altera(const TTipofor& Tipo);
    void Exclui(const QString& Codigo);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
