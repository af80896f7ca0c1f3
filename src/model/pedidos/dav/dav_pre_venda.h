#pragma once

#include "model/pedidos/dav/documento_dav.h"

// The pre-sale (kind 1, letter "P"): its items stay in memory until Gravar
// writes the whole document in one transaction, with the mirrors and the
// reservations; no audit or fiscal-device rows. A cancelled item stays with
// CANCELADO "S". Numbered by the header's branch's pre-sale generator.
class TDavPreVenda : public TDocumentoDav {
public:
    explicit TDavPreVenda(TSQLConnection* Conexao);
    ~TDavPreVenda() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
    QString GerarNumeroDAV(TVenda& Venda) final;

protected:
    // The header inserted (and its mirror) for a sale never written, else
    // updated (Atualiza: also its mirror and the delivery-log row).
    void GravaCabecalho(TVenda& Venda);
    // One changed item of the pre-sale written by its status (the order
    // kind leaves out the environment documents).
    void GravaItem(TVenda& Venda, TItem& Item, bool ComAmbiente);
};
