#pragma once

#include "model/pedidos/dav/dav.h"

#include <memory>

class TItem;

// The billed DAV (kind 10) whose items are written as they are entered:
// each changed item goes to the database with the header in a transaction
// of its own, with its reservation (also against the product a product
// takes its stock from, or against the components of a derived product);
// Gravar then completes the document (deductions of the derived products,
// payments, freights, header, closing row). The DAV parameters are those of
// the logged branch, read when the object is made. Numbered like the DAV.
class TDavFaturadoOnLine : public TDav {
public:
    explicit TDavFaturadoOnLine(TSQLConnection* Conexao);
    ~TDavFaturadoOnLine() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    // Refused before any item was written: the document has no header yet.
    void Gravar(TVenda& Venda) override;

    // The DAV's grade decision, asked also when the stock is only warned
    // about (ACAOAOVALIDARESTOQUE 2) or the item was released by a
    // supervisor; otherwise 1.
    int DeveReservarGrade(const TItem& Item, const TVenda& Venda);
    // The item's serials reserved for this order become its stock
    // variation.
    void CarregarSeriesReservadas(TItem& Item);

private:
    void gravaItem(TVenda& Venda, TItem& Item);
};
