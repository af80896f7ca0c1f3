#pragma once

#include "refdata/estados.h"

#include <memory>

class TSQLConnection;

// Reads ESTADOS on the connection given (not owned); one query per call.
// Absence gives nullptr; database errors reach the caller unchanged.
class TEstadosDao {
public:
    explicit TEstadosDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The state of that code, or nullptr. The convention 52/91 and discount
    // flags are read only when the table has those columns.
    std::unique_ptr<TEstados> Busca(const QString& Estado);
    // Every state, or nullptr when the table is empty.
    std::unique_ptr<TColEstados> Lista();

private:
    TSQLConnection* conexao_;
};
