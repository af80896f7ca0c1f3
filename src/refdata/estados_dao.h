#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/estados.h"

#include <memory>

class TCustomConnection;

// Reads ESTADOS on the connection given (not owned), one query per call: a
// change of the table's columns made while the DAO lives is seen at its next
// call. Absence gives nullptr; database errors reach the caller unchanged.
class TEstadosDao : public db::TDaoModelo<TEstados> {
public:
    explicit TEstadosDao(TCustomConnection* Conexao);

    // The state of that code, or nullptr. The convention 52/91 and discount
    // flags are read only when the table has those columns.
    std::unique_ptr<TEstados> Busca(const QString& Estado);
    // Every state, or nullptr when the table is empty. Every column is read:
    // a table without the newer ones fails.
    std::unique_ptr<TColEstados> Lista();
};
