#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/cfop/cfop.h"

#include <memory>

class TCustomConnection;

// Reads the CFOP register on the connection given (not owned). Database
// errors reach the caller unchanged.
class TCfopDao : public db::TDaoModelo<TCfop> {
public:
    explicit TCfopDao(TCustomConnection* Conexao);

    // The row of that code, or nullptr when the code is not registered.
    std::unique_ptr<TCfop> RetornarCfop(const QString& CFOP);
    // Every row at once (an owning list, empty when the register is), for a
    // run that looks many codes up.
    std::unique_ptr<TColCfop> RetornarLista();
};
