#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/prazos_b2b.h"

#include <memory>

class TCustomConnection;

// Reads the B2B distributors' payment terms, PRAZOSB2B, on the connection
// given (not owned). Database errors reach the caller unchanged.
class TPrazosb2bDao : public db::TDaoModelo<TPrazosb2b> {
public:
    explicit TPrazosb2bDao(TCustomConnection* Conexao);

    // The terms of the distributor with the description of the system's
    // term (a term whose CODPRAZO has no CONDPAG row is left out); nullptr
    // when there is none.
    std::unique_ptr<TColPrazosb2b> RetornaPrazos(int CodigoDistribuidor);
};
