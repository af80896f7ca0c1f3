#pragma once

#include "model/pedidos/dav/documento_dav.h"

#include <QString>
#include <memory>

class TDavValidaEstoqueBO;

// The billed DAV (kind 10, letter "F") whose items stay in memory until the
// whole document is written: a DAV closed and billed at once. Before
// anything is written the save may be refused for items without stock or
// without the lots they plan; then header, items with their reservations
// (also against the product a product takes its stock from, or against the
// components of a derived product), payments, freights, wholesale
// discounts and the closing row go in one transaction on the object's
// connection. A failed save leaves nothing, and a document never written
// gives back the numbers it drew.
//
// The DAV parameters are those of the logged branch, read when the object
// is made. Numbering: the year of the session's movement date, then the
// branch's DAV sequence.
class TDavFaturado : public TDocumentoDav {
public:
    explicit TDavFaturado(TSQLConnection* Conexao);
    ~TDavFaturado() override;
    TDavFaturado(const TDavFaturado&) = delete;
    TDavFaturado& operator=(const TDavFaturado&) = delete;

    void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) override;
    void Gravar(TVenda& Venda) override;
    // Raises "Erro ao gerar número DAV.\r" and the cause.
    QString GerarNumeroDAV(TVenda& Venda) override;

    // The items that lack stock, one "code-description" line each, lines
    // separated by "\r"; with Levanta a non-empty list is raised as "Os
    // itens abaixo não possuem estoque suficiente:\r" and the list.
    QString VerificarEstoqueItens(TVenda& Venda, bool Levanta);
    // Raises "Os itens abaixo não possuem Série ou Lote disponível:\r" and
    // the lots planned beyond their balance.
    void ValidarLotes(TVenda& Venda);
    // Writes the changed items with their reservations; HouveExclusao
    // becomes true when an item was cancelled.
    void ValidarItens(TVenda& Venda, bool& HouveExclusao);
    // 1 when the item's grade reservation is made, 0 when only its lots or
    // serials are.
    int DeveReservarGrade(TItem& Item, TVenda& Venda);

    const std::shared_ptr<const TParamdav>& GetParamdav() const { return paramdav_; }

private:
    // Steps 1 to 10 of the save, inside its transaction; VezesImpresso
    // keeps the print count an existing header had.
    void gravar(TVenda& Venda, int& VezesImpresso);
    void validarItem(TVenda& Venda, TItem& Item, bool& HouveExclusao);
    // The print count comes back after the save, in a transaction of its
    // own.
    void restauraVezesImpresso(TVenda& Venda, int VezesImpresso);
    double quantidadeLivre(TVenda& Venda, TItem& Item, double& Quantidade);

    std::shared_ptr<TDavValidaEstoqueBO> validaEstoque_;
};
