#pragma once

#include "model/pedidos/dav/dav_pre_venda.h"

// The order (kind 6, letter "3"), always written item by item like the
// on-line pre-sale, numbered by the branch's own order generator
// (GEN_PEDIDO + branch). A changed item leaves a D4 change record without
// previous values.
class TtpPedido : public TDavPreVenda {
public:
    explicit TtpPedido(TSQLConnection* Conexao);
    ~TtpPedido() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
};
