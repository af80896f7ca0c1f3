#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/tabelas/tipodeproduto.h"

#include <memory>

class TCustomConnection;

// Reads TIPODEPRODUTO on the connection given (not owned). Database errors
// reach the caller unchanged.
class TTipodeProdutoDao : public db::TDaoModelo<TTipodeProduto> {
public:
    explicit TTipodeProdutoDao(TCustomConnection* Connection);

    // The type of that code, or nullptr.
    std::unique_ptr<TTipodeProduto> RetornaTipodeProduto(const QString& Codtipoproduto);
};
