#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedidoc.h"

// The order headers (PEDIDOC). It runs in the caller's transaction.
class TPedidocDaoImpl : public db::TDaoModelo<TPedidoc> {
public:
    explicit TPedidocDaoImpl(TCustomConnection* Conexao);

    // Copies the code of each linked member that is present into the column
    // it mirrors (the carrier is never copied back); absent members leave
    // their column as it is.
    static void CopiaCodigos(TPedidoc* Pedidoc);
    // The linked members' codes copied, then the header inserted; true.
    bool InserePedido(TPedidoc& Pedidoc);
};
