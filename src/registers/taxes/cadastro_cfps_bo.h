#pragma once

#include "registers/taxes/cfps.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The rules of the service fiscal code register over TCadCFPS: codes are
// zero-padded to three digits, and each write runs in a transaction, the
// connection's running one or else one of its own, committed after the
// statement and rolled back on error (the error passes on).
class TCadastroCFPSBO {
public:
    explicit TCadastroCFPSBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The code as stored: the text zero-padded to three digits; empty stays
    // empty.
    static QString Codigo(const QString& Texto);

    // The row whose code or description equals the code, or nullptr.
    std::unique_ptr<TCFPS> Retornar(const QString& Codigo);
    // Every row by code; nullptr when the table is empty.
    std::unique_ptr<TListaCFPS> Lista();

    // False, nothing written, when a row's code or description already
    // equals the code.
    bool Incluir(const TCFPS& Item);
    void Alterar(const TCFPS& Item);
    void Excluir(const TCFPS& Item);

private:
    TCustomConnection* conexao_;
};
