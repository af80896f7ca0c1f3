#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/precos/precofilial.h"

#include <memory>

class TCustomConnection;

// Reads PRECOFILIAL on the connection given (not owned). Database errors
// reach the caller unchanged.
class TPrecofilialDaoImpl : public db::TDaoModelo<TPrecofilial> {
public:
    explicit TPrecofilialDaoImpl(TCustomConnection* Conexao);

    // The product's prices in the branch, or nullptr when the branch has no
    // row for it (the callers then take the product's own prices).
    std::unique_ptr<TPrecofilial> RetornaPrecofilial(const QString& CodEmpresa, const QString& CodProd);
};
