#pragma once

#include "access/cadusua.h"

#include <memory>

class TSQLConnection;

// Reads CADUSUA on the connection given (not owned); one query per call.
class TCadusuaDao {
public:
    explicit TCadusuaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The user of that name, or nullptr when there is none.
    std::unique_ptr<TCadusua> BuscaUsuario(const QString& Usuario);

private:
    TSQLConnection* conexao_;
};
