#pragma once

#include "refdata/pericxa.h"

#include <memory>

class TSQLConnection;

// Reads and writes PERICXA on the connection given (not owned).
class TPericxaDao {
public:
    explicit TPericxaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch's window, or nullptr.
    std::unique_ptr<TPericxa> Busca(const QString& CodEmpresa);
    // Raise "Ocorreu um erro ao tentar inserir (atualizar) os dados da
    // TPericxaDao.\rMotivo: " and the reason.
    bool Insere(const TPericxa& Periodo);
    bool Altera(const TPericxa& Periodo);

private:
    TSQLConnection* conexao_;
};
