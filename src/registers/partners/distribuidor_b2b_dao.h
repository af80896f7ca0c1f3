#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/distribuidor_b2b.h"

#include <QString>
#include <memory>

class TCustomConnection;

// Reads the B2B distributor links, DISTRIBUIDORB2B, on the connection given
// (not owned). Database errors reach the caller unchanged.
class TDistribuidorb2bDao : public db::TDaoModelo<TDistribuidorb2b> {
public:
    explicit TDistribuidorb2bDao(TCustomConnection* Conexao);

    // The first link of the supplier (of that branch too, when one is
    // given) in the order the server gives; nullptr when there is none.
    std::unique_ptr<TDistribuidorb2b> RetornaDistribuidor(const QString& CodFornec, const QString& CodEmpresa);
};
