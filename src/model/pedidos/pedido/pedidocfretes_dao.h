#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/pedidocfretes.h"

#include <memory>

// The tabled freights of the orders (PEDIDOCFRETES), in the caller's
// transaction. Writes answer whether a row was affected; their failures
// carry the DAO's prefix.
class TPedidocfretesDaoImpl : public db::TDaoModelo<TPedidocfretes> {
public:
    explicit TPedidocfretesDaoImpl(TCustomConnection* Conexao);

    // The order's freights; nullptr when it has none.
    std::unique_ptr<TColPedidocfretes> RetornaFretes(const QString& Codempresa, const QString& Tipopedido,
                                                     const QString& Codpedido);
    bool InsereFrete(const TPedidocfretes& Frete);
    // Each freight inserted in list order; stops at the first that is not.
    bool InsereFretes(const TColPedidocfretes& Lista);
    bool ExcluiFrete(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                     const QString& Codlocal);
};
