#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/produtodetalhe.h"

#include <memory>

class TCustomConnection;

// Reads PRODUTODETALHE on the connection given (not owned). Database errors
// reach the caller unchanged; a product without a detail row is no error.
class TProdutodetalheDao : public db::TDaoModelo<TProdutodetalhe> {
public:
    explicit TProdutodetalheDao(TCustomConnection* Conexao);

    // The detail row of the product, or nullptr when it has none.
    std::unique_ptr<TProdutodetalhe> RetornaProdutodetalhe(const QString& CodProd);
};
