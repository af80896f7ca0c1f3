#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/descricoes/prdncad.h"

#include <QStringList>
#include <QVariant>
#include <QList>
#include <memory>
#include <optional>

class TSQLQuery;


// The free description of an order's item: product and item (trimmed) and
// the description as typed (a NULL as empty).
struct TDescricaoLivrePrdncad {
    QString CodProd, IdItem, DescLivre;
};

// The texts of unregistered products of order items (PRDNCAD), by the
// item's branch, order type, order code, product code and Id_Item. Writes
// answer true whatever the rows affected; their failures carry the DAO's
// prefix, reads let failures pass.
class TPrdncadDao : public db::TDaoModelo<TPrdncad> {
public:
    explicit TPrdncadDao(TCustomConnection* Conexao);

    std::unique_ptr<TPrdncad> RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido, const QString& Codprod, int Id_Item);
    bool Inserir(TPrdncad& Prdncad);
    bool Atualizar(const TPrdncad& Prdncad);
    bool Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                 const QString& Codprod, int Id_Item);

    // LINHA1 to LINHA3 of the first free description of the sold order's
    // product; none when there is none.
    std::optional<QStringList> LinhasDoVendido(const QString& Codempresa, const QString& Codpedido,
                                               const QString& Codprod);

    // What the issuing form's printouts read of the free descriptions.

    // Opens Query (text replaced) on the lines and free description of the
    // quote's items (kept under type "99"), by item and product.
    void AbreDescricoesOrcamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOrc);
    // Opens Query (text replaced) on every column of the order line's free
    // description (an item without ID_ITEM as item 0).
    void AbreDescricaoItem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                           const QString& CodPedido, const QString& CodProd, int IdItem);

    // Opens Query (text replaced) on the free description and the three lines of
    // the order line (an item without ID_ITEM as item 0).
    void AbreDescricaoPropria(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd, int IdItem);

    // Opens Query (text replaced) on every column of the quote's free
    // descriptions of the product (kept under type "99"), by item.
    void AbreDescricoesOrcamentoProduto(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOrc, const QString& CodProd);

    // --- the several-orders billing ----------------------------------------
    // Whether the order has a text of the product.
    bool Existe(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                const QString& Codprod);
    // Whether the order of type "51" has a text of the product.
    bool ExisteDoPedido51(const QString& Codempresa, const QString& Codpedido, const QString& Codprod);
    // The walk-in description the clerk gave the product for the order of
    // type "51": its first line, its whole text and its reference.
    void InsereDescricaoAvulsa(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                               const QString& Linha1, const QString& DescLivre, const QString& ReferenciaNova);
    // The walk-in product's texts of the order take the new code.
    void TrocaCodigoProduto(const QString& Novo, const QString& Codempresa, const QString& Tipopedido,
                            const QString& Codpedido, const QString& Velho);
    // Deletes the order's texts of the product.
    void ExcluiDoProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Codprod);
    // The product's text of the item: three print lines, the whole text and
    // the item id.
    void InsereLinhas(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codprod, const QStringList& Linhas, const QString& DescLivre, int Id_Item);
    // The free text (a NULL told apart) and the three lines of the product
    // in the order of type "51"; none without a text.
    struct TTextoServico {
        bool DescLivreNula = true;
        QString DescLivre;
        QStringList Linhas;
    };
    std::optional<TTextoServico> TextoDoPedido51(const QString& Codempresa, const QString& Codpedido,
                                                 const QString& Codprod);
    // The free descriptions of the order's items, in the table's order.
    QList<TDescricaoLivrePrdncad> RetornaDescricoesPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido);

    // The free description of the NFS-e engine's service item.
    void InsereDescricaoNFSeDocumento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodProd, const QString& Linha1, const QString& DescLivre);

    // The entry form's item display (invoicing/entryform/itementry).
    // DESCLIVRE, LINHA1, LINHA2 and LINHA3, by column name, of the item's
    // text in the invoice order (type "51"); empty without one.
    QVariantHash DescricaoDoItemPedidoNota(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                           int IdItem);

    // The invoice entry form's deletion of an item (entryform/commands).
    // Deletes the item's text; failures pass unchanged, and the run's kept
    // descriptions are the caller's to forget.
    void ExcluiTextoDoItem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                           const QString& Codprod, int Id_Item);

    // The billing cancellation's stripping of serial numbers from the texts.
    // DESCLIVRE, LINHA1, LINHA2 and LINHA3 of the first text of the
    // product in the order, by column name; empty without one.
    QVariantHash DescricoesDoProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codprod);
    // The four texts of the product in the order written (DESCLIVRE as a
    // memo); the run's kept descriptions are forgotten.
    void GravaDescricoesDoProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, const QString& Desclivre, const QString& Linha1,
                                  const QString& Linha2, const QString& Linha3);
};
