#pragma once

#include "model/pedidos/dav/dav.h"

// The DAV of a branch that reserves stock (PARAMDAV.EFETUARRESERVA = 1):
// each item is written with the header, its records and its reservation in
// its own transaction when it is entered; Gravar only completes the
// document (payments, freights, D2, wholesale discounts, the header
// update). A document with no item written yet cannot be completed.
class TDavOnLine : public TDav {
public:
    explicit TDavOnLine(TSQLConnection* Conexao);
    ~TDavOnLine() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
};
