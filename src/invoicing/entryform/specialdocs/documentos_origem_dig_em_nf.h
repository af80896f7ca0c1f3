#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class TMotorDigEmNf;
class TItem;
class TColItens;
class TColPedidoidevolucao;
class TPedidoidevolucao;
class TProduto;
class TCdoperc;
class TDevolucaoBO;
class TVenda;

// The items built from chosen origin rows, each found again by product,
// grade, price and taxes through a hash, so that a long selection is not
// compared row against item. Two rows are the same item when their product,
// grade and price are equal and their taxes are equal field by field.
class TItensEquivalentesDevolucao {
public:
    // The item equivalent to the row, or null.
    std::shared_ptr<TItem> Localiza(const TPedidoidevolucao& Linha) const;
    void Adiciona(const std::shared_ptr<TItem>& Item);
    const QList<std::shared_ptr<TItem>>& Itens() const { return itens_; }

private:
    QList<std::shared_ptr<TItem>> itens_;
    QMultiHash<QString, std::shared_ptr<TItem>> porChave_;
};

// The origin documents of the items of a return (sales returns item by item
// and purchase returns): the origin button, the selection of origin rows and
// the items it builds, the agreement of the item quantity with its rows, and
// the rows stored with the item and loaded again; and, for sales returns
// named in the header, the choice of the origin line, the checks against an
// invoice of several orders and the purchase-invoice price.
class TDocumentosOrigemDigEmNf {
public:
    // Operacao: the operation the caller already read (the header's when
    // null).
    explicit TDocumentosOrigemDigEmNf(TMotorDigEmNf& Motor, const TCdoperc* Operacao = nullptr)
        : m_(Motor), operacao_(Operacao)
    {
    }

    // --- the origin button and the selection -----------------------------------
    void sbDocumentoOrigemClick();
    // Shows the header's return fields (PorItem false) or the origin button.
    void PExibeDocumentoOrigemPorItem(bool PorItem);
    // The origin button is enabled for returns while the item is typed.
    void PHabilitaDocumentoOrigem();
    void PSelecionaDocumentosOrigem();

    // Items made from the chosen rows, in the order of the rows: a row joins
    // the item equivalent to it (its quantity added) or makes a new one, and
    // is appended to that item's rows. SemIcms clears the rows' ICMS first.
    QList<std::shared_ptr<TItem>> FMontaItensDevolucao(const TColPedidoidevolucao& Linhas, bool SemIcms);
    static std::shared_ptr<TItem> FLocalizaItemEquivalente(const TItensEquivalentesDevolucao& Itens,
                                                           const TPedidoidevolucao& Objeto);
    // The highest ID_ITEM of the order's rows, 0 for none.
    int FUltimoIdItem(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // The id after which the next item of the product is numbered: the last
    // working item of the product, else the order's highest.
    int FBaseIdItemDevolucao(const QString& CodProd, const TItensEquivalentesDevolucao& Itens, int UltimoIdItem);
    // The lots and serials of the item taken from its rows.
    void PPreencheLotesSeriaisDevolucao(TItem& Item);
    // The product of an item built from origin rows, its stock kind set;
    // null when the code is unknown.
    std::shared_ptr<TProduto> produtoDevolvido(const QString& CodProd);

    // --- the quantity and the item checks -----------------------------------------
    // Asks before a changed quantity drops the item's rows; true when the
    // item then has rows.
    bool FConfirmaQuantidadeDevolucao();
    bool FValidaDevolucaoVendaItem();
    bool FValidaDevolucaoCompraItem();

    // --- storing and loading --------------------------------------------------------
    // Stores the rows of the current item (in the caller's transaction).
    void PGravaItensDevolucao();
    void PGravaItensDevolucao(TItem& Item);
    void PAtualizaChavesDevolucao(TItem& Item);
    void PExcluiItensDevolucao();
    // Every item of the sale gets the rows stored for it.
    void PCarregaItensDevolucao(TVenda& Venda);
    // "PD" an order, "NF" an invoice, empty without rows.
    QString FTipoDocumentoOrigem();
    void PAvisaClienteDevolucaoFilial();

    // --- returns named in the header --------------------------------------------------
    void PHabilitaNFVarPed(bool Habilita);
    bool FValidaDevolucaoVariosPedidos();
    // The price of a return of an invoice of several orders is not above the
    // invoice's; false (the price zeroed, the warning shown) otherwise.
    bool FValidaPrecoVariosPedidos();
    void PLimpaProdutoDevolucao();
    void PEscolheItemOrigemRepetido();
    static bool FItemRepetido(const QList<std::shared_ptr<TItem>>& Itens, const QString& CodProd,
                              const QString& CodGrade);
    double FPrecoNotaEntrada(const QString& CodEmpresa, const QString& NumeroNF, const QString& CodGrade,
                             const QString& CodProd, const QString& CodCliente);

private:
    const TCdoperc* operacao() const;
    // The invoice of several orders a sales return with a typed order goes
    // back to; null when the return is not one.
    TDevolucaoBO* notaDeVariosPedidos();
    bool devolucaoVenda() const;
    bool devolucaoCompra() const;
    bool porItem() const;
    bool validaItem(bool Aplica, const QString& AvisoSemOrigem);
    // The item's grade as its rows are keyed.
    static QString gradeDoItem(const TItem& Item);
    // Fills the item fields from the first row of the current item.
    void preencheCamposDaLinha(const TPedidoidevolucao& Linha);
    void preencheOrigemUnica();
    void datasDoLoteDevolvido(const QString& CodEmpresa, const QString& CodProd, const TPedidoidevolucao& Linha,
                              bool Compra, QVariant& Fabricacao, QVariant& Validade);
    QString texto(const QString& Campo) const;
    double valor(const QString& Campo) const;

    TMotorDigEmNf& m_;
    const TCdoperc* operacao_;
};
