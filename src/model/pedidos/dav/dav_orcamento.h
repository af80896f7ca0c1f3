#pragma once

#include "model/pedidos/dav/documento_dav.h"

// The DAV quote (kind 2, letter "O"): its items stay in memory until
// Gravar writes the whole document in one transaction; no mirrors and no
// reservations; the fiscal-device records only when PAF-ECF is in use. A
// cancelled item stays with CANCELADO "S". Numbered with the year of today
// and the header's branch's DAV generator.
class TDavOrcamento : public TDocumentoDav {
public:
    explicit TDavOrcamento(TSQLConnection* Conexao);
    ~TDavOrcamento() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
    QString GerarNumeroDAV(TVenda& Venda) final;

    // Lists, as information, the items whose quantity is above their free
    // stock when the stock rules ask for the warning; the save goes on.
    void AvisaEstoqueInsuficiente(TVenda& Venda);

private:
    void GravaItem(TVenda& Venda, TItem& Item, bool PafEcf, bool& Cancelou);
    void InsereItemOrcamento(TVenda& Venda, TItem& Item, TPedidoi& Linha, bool PafEcf);
};
