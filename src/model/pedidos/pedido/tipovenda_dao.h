#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/tipovenda.h"

#include <memory>

// The sale types (TIPOVENDA).
class TTipovendaDao : public db::TDaoModelo<TTipovenda> {
public:
    explicit TTipovendaDao(TCustomConnection* Conexao);

    // The sale type of that code (only an active one when asked), or nullptr.
    std::unique_ptr<TTipovenda> RetornaTipovenda(const QString& Codtvenda, bool SomenteAtivos = false);
};
