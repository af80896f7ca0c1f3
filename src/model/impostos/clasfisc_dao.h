#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/clasfisc.h"

#include <memory>

class TCustomConnection;

// Reads the fiscal classifications, CLASFISC, on the connection given (not
// owned). Database errors reach the caller unchanged.
class TClasfiscDao : public db::TDaoModelo<TClasfisc> {
public:
    explicit TClasfiscDao(TCustomConnection* Conexao);

    // The classification of that code, or nullptr.
    std::unique_ptr<TClasfisc> RetornarClasfisc(const QString& CodClasfis);
};
