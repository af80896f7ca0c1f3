#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/situacoes/cst.h"

#include <memory>

class TCustomConnection;

// Reads the ICMS tax situations, CST, on the connection given (not owned).
// Database errors reach the caller unchanged.
class TCstDaoImpl : public db::TDaoModelo<TCst> {
public:
    explicit TCstDaoImpl(TCustomConnection* Conexao);

    // The row of that three-character code, or nullptr.
    std::unique_ptr<TCst> RetornarCst(const QString& CodTribut);
};
