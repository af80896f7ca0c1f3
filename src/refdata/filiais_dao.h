#pragma once

#include "refdata/filiais.h"

#include <memory>

class TSQLConnection;
class TSQLQuery;

// Reads FILIAIS on the connection given (not owned); one query per call.
// Absence is never an error: a branch that does not exist gives nothing.
// Database errors reach the caller unchanged.
class TFiliaisDao {
public:
    explicit TFiliaisDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch of that code, or nullptr.
    std::unique_ptr<TFiliais> Busca(const QString& CodEmpresa);
    // The current row of an open query as a branch; nullptr when it is empty.
    std::unique_ptr<TFiliais> MapeiaFilial(TSQLQuery& Query);
    // The branch's CNPJ; empty when the branch does not exist.
    void RetornaCnpj(const QString& CodEmpresa, QString& Cnpj);

private:
    TSQLConnection* conexao_;
};
