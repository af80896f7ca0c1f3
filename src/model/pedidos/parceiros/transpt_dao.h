#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/transpt.h"

#include <memory>

// The carriers (TRANSPT).
class TTransptDao : public db::TDaoModelo<TTranspt> {
public:
    explicit TTransptDao(TCustomConnection* Conexao);

    // The carrier of that code, or nullptr.
    std::unique_ptr<TTranspt> RetornaTransportadora(const QString& Codtranspt);
};
