#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/classificacao/cadsegm.h"

#include <memory>

class TCustomConnection;

// Reads the market segments, CADSEGM, on the connection given (not owned).
// Database errors reach the caller unchanged.
class TCadsegmDao : public db::TDaoModelo<TCadsegm> {
public:
    explicit TCadsegmDao(TCustomConnection* Conexao);

    // Every segment, in the server's order; nullptr when there is none.
    std::unique_ptr<TColCadsegm> RetornarLista();
};
