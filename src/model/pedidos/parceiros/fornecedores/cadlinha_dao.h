#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/fornecedores/linha_produto.h"

#include <memory>

class TCustomConnection;

// The register of product lines (CADLINHA): the reads of the supplier
// register. Runs on the connection given (not owned); database errors reach
// the caller unchanged.
class TCadLinhaDao : public db::TDaoModelo<TLinhaProduto> {
public:
    explicit TCadLinhaDao(TCustomConnection* Conexao);

    // Every line, by description.
    std::unique_ptr<TColLinhasProduto> LinhasPorDescricao();
};
