#pragma once

#include "model/pedidos/dav/dav_pre_venda.h"

// The pre-sale of a branch that reserves stock: each item is written with
// the header and its reservation when it is entered; Gravar completes the
// document (payments, freights, wholesale discounts, the header update).
class TDavPreVendaOnLine : public TDavPreVenda {
public:
    explicit TDavPreVendaOnLine(TSQLConnection* Conexao);
    ~TDavPreVendaOnLine() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
};
