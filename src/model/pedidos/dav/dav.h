#pragma once

#include "model/pedidos/dav/documento_dav.h"

class TGravaLog;

// The DAV (kind 0, letter "D"): its items stay in memory until Gravar writes
// the whole document in one transaction, with the fiscal-device records (D2,
// D3, D4), the mirrors, the reservations, the closing row and the audit
// rows. A cancelled item's row is deleted and the remaining items are
// numbered again. Numbered with the year of today and the logged branch's
// DAV generator.
class TDav : public TDocumentoDav {
public:
    explicit TDav(TSQLConnection* Conexao);
    ~TDav() override;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
    QString GerarNumeroDAV(TVenda& Venda) final;

    // Deletes the old-style quote (ORCCABE, ORCCONVENIO, ORCERRO, then per
    // item ORCITEM, ORCITEMPROMOCAO, ORCITENSKIT) whose number the header
    // carries, on the connection given.
    static void ExcluirOrcamentoAntigo(TSQLConnection* Conexao, TVenda& Venda);
    void ExcluirOrcamentoAntigo(TVenda& Venda);
    // 1 when the item's grade reservation is made, else 0: always 1 unless
    // the header was imported from type "92"; then 1 only when the item's
    // quantity is above the free lots or serials less the grade's free
    // stock.
    int DeveReservarGrade(const TItem& Item, const TVenda& Venda);

protected:
    // One changed item of the DAV written by its status; Cancelou is set
    // when the item was cancelled. ComD4 writes the item's change record
    // (D4) beside its D3 record.
    void GravaItem(TVenda& Venda, const std::shared_ptr<TItem>& Item, bool ComD4, bool& Cancelou);
    void InsereItemDav(TVenda& Venda, TItem& Item, TPedidoi& Linha, bool ComD4);
    std::unique_ptr<TGravaLog> RegistroD3Anterior(const TVenda& Venda, const TPedidoi& Linha);
};

namespace dav {

// The grade reservation decision of the DAV classes (see
// TDav::DeveReservarGrade), on that connection.
int DeveReservarGrade(TSQLConnection* Conexao, const TItem& Item, const TVenda& Venda);
// The formula of that decision without asking where the header came from:
// 1 when the item's quantity is above the free lots or serials less the
// grade's free stock in the logged branch, else 0.
int ReservaGradePelaVariacao(TSQLConnection* Conexao, const TItem& Item);

}  // namespace dav
