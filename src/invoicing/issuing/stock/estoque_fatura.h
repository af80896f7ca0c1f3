#pragma once

#include "core/interface/pesquisa/client_data_set.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TMotorFatura;
class TCompprod;
class TPedidoi;
class TProduto;
class TSQLQuery;
class TVendaNF;

// The free stock of the items, the stock movements, reservations and serial
// numbers of the invoice.
//
// The item pass (FChecaEstoqueItens) weighs every item of the order against
// the stock free for it and reacts as PARATLM.AcaoNFSemEstoque says: "B"
// refuses, "S" asks the release password, "A" warns, anything else lets it
// go. The set-up pass also adds up the gross weight, the tax-message grid
// and the lines of ICMS on profit. The stock step of billing
// (FGravaEstoqueFatura) is a step of the billing run: it writes on the run's
// connection and raises on failure; the run keeps or drops it whole.
class TEstoqueFatura {
public:
    explicit TEstoqueFatura(TMotorFatura& Motor);
    ~TEstoqueFatura();

    // --- The item pass ------------------------------------------------------

    // True when billing may go on. Carregando: the set-up pass (a refusal
    // there asks the form to close, FecharSolicitado) rather than the billing
    // pass (a refusal raises the shortage message).
    bool FChecaEstoqueItens(bool Carregando);
    // The stock free for the item on the open stock row (FLocalizaCompProd).
    double FEstoqueDisponivelItem();
    // What reservations hold of the product and grade: of the order
    // (DoPedido) or of the order this one was imported from ("TW" only).
    double FQuantidadeReservada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProd, const QString& CodGrade, bool DoPedido);
    // The free stock Estoque less what all the order's rows of the stock
    // product ask; negative (short) when they ask more than there is.
    double FAbateDemandaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                               const QString& CodProdItem, const QString& CodProdEstoque, const QString& CodGrade,
                               double Estoque);
    // Opens the stock row of the key; true when there is one.
    bool FLocalizaCompProd(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);
    void PCarregaGridMensagemTrib(const QString& CodProd, const QString& CodMensagem);
    // Whether the tax message is valid on the emission date; false on error.
    bool FLocateTabMens(const QString& CodMensagem);

    // --- The stock step of billing (run steps) -------------------------------

    // The item pass again, the reserved serials onto the invoice, then the
    // stock of every item not cancelled. False when the pass refuses; a
    // failure is raised as "Falha ao gravar Estoque: " + the cause.
    bool FGravaEstoqueFatura();
    void PGravaEstoqueItem(const TPedidoi& Item);
    // The item's stock movement (or its kit components').
    void PBaixaEstoqueItem(const TPedidoi& Item);
    // True when the item is a kit, its components moved: those chosen for
    // the item (BAIXANF), else those of its standard kit (KITPADRAO);
    // services among them move nothing.
    bool FBaixaEstoqueKit(const TPedidoi& Item);
    // One stock movement of a billed line through PGRAVA_MVGERAL.
    void PGravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                       double Quantidade, double PrecoUnit, double DescontoVlr, const QString& UnidadeSaida);
    // Whether an entry under the CFOP records its cost (true when the CFOP
    // is not registered).
    bool FCfopCalculaCustoEntrada(const QString& CFOP);
    // The used products taken in exchange for the sold one enter stock.
    void PGravaMvGeral_Permuta(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodProdNovo,
                               const QString& CodPedido);
    // The serial numbers reserved for the order become sale movements.
    void PGravaSeriesFaturamento(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);

    // --- Serial numbers of the items -----------------------------------------

    // The serial numbers of one item, in the order read.
    QStringList PAbreSeriesItem(const QString& CodEmpresa, const QString& TipoMov, const QString& CodPedido,
                                const QString& CodProd, int IdItem);
    // The item's serial numbers joined by " / ", when they are printed.
    QString FRetSeries(const QString& CodProd, int IdItem);
    // On an NF-e, each item's serial numbers into its free description.
    void PGravaSeriesPrdNCad(TVendaNF& Venda);
    void PGravaLinhasPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodProd, const QString& Texto, int IdItem);

    // --- state of the form owned here ----------------------------------
    const QStringList& LinhasIcmsLucro() const { return linhasIcmsLucro_; }
    void DefinirLinhasIcmsLucro(const QStringList& Valor) { linhasIcmsLucro_ = Valor; }
    const QString& TextoSemEstoque() const { return textoSemEstoque_; }
    void DefinirTextoSemEstoque(const QString& Valor) { textoSemEstoque_ = Valor; }
    const TClientDataSet& ProdutosSemEst() const { return produtosSemEst_; }

private:
    // The entry form's lot check of the order's stored items, for an
    // operation that moves stock other than an entry on an own document;
    // true at once when no item's product controls lots.
    bool FVerificaLotesItens(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodPedidoImportado);
    // The item's import rows and export rows (set-up pass).
    void PCarregaImportacaoExportacaoItem(const TPedidoi& Item);
    // The item's lots through the entry form: an entry on an own document
    // makes them entry lots of the customer's supplier (none: raises),
    // other operations but consignment billing write them off.
    void PGravaLotesItem(const TPedidoi& Item);

    // What MVGERAL already holds of the order, product and grade.
    double FQtdeBaixadaMvGeral(const QString& CodProd, const QString& CodGrade);
    // False when the set-up pass asks the form to close.
    bool PReacaoSemEstoque(bool Carregando);
    void PSomaPesoBruto(const TPedidoi& Item);
    void PAdicionaIcmsLucro(const TPedidoi& Item);
    // The product of that code as the entry form finds it, with the columns
    // the stock steps and the items' import and export lines read (the
    // others keep their defaults); none when no
    // product has the code. A pass reads its items' products at once and
    // keeps them while it lasts; outside a pass each is read anew.
    std::shared_ptr<const TProduto> produtoDoItem(const QString& CodProd);
    // Reads the products of those codes the pass does not hold yet.
    void carregaProdutos(const QStringList& CodProds);
    // Reads at once the products of the order's items the pass does not
    // hold yet.
    void carregaProdutosDoPedido(const QList<TPedidoi>& Itens, const QString& CodEmpresa, const QString& CodPedido,
                                 const QString& CodCliente);
    QString precoPorFilial() const;
    // Whether the product is a derived one that moves its components'
    // stock: from what the stock write read at once for its items, else
    // read now.
    bool produtoBase(const QString& CodProd);
    // Reads at once which of the order's products are kits.
    void carregaKitsDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Keeps the products the query's rows hold.
    void guardaProdutos(TSQLQuery& Consulta);
    // A pass over the items: the products read stay while the outermost
    // pass lasts.
    class Passagem {
    public:
        explicit Passagem(TEstoqueFatura& Estoque) : e_(Estoque)
        {
            if (e_.passagens_++ == 0)
                e_.produtosPassagem_.clear();
        }
        ~Passagem()
        {
            if (--e_.passagens_ == 0)
                e_.produtosPassagem_.clear();
        }
        Passagem(const Passagem&) = delete;
        Passagem& operator=(const Passagem&) = delete;

    private:
        TEstoqueFatura& e_;
    };
    QString numOrdem() const;
    QString tipoMovimento() const;
    QString dataMovimentoTexto() const;
    bool atualizaEstoque() const;

    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    QStringList linhasIcmsLucro_;  // the ICMS-on-profit base of each item, for the legal texts
    QString textoSemEstoque_;  // the items short of stock, as the message lists them
    // the items short of stock (CodProd, CodGrade, Quantidade), kept for the
    // form's life: the set-up pass fills it, the billing pass extends it
    TClientDataSet produtosSemEst_;
    QString codGradeEstoque_ = QStringLiteral("0000");  // the grade the item pass took the stock of ("0000": none)
    const TPedidoi* item_ = nullptr;        // the item the pass is at
    std::shared_ptr<const TProduto> produto_;  // its product
    QHash<QString, std::shared_ptr<const TProduto>> produtosPassagem_;
    int passagens_ = 0;
    // The kit codes of the order being written ("<branch>|<kind>|<order>"),
    // read once for all its items.
    QString pedidoKits_;
    QSet<QString> kitsPedido_;
    // Whether each product of the stock write's items is a derived one,
    // read once for all of them; empty outside it.
    QHash<QString, bool> produtosBase_;
    std::unique_ptr<TCompprod> compProd_;   // the stock row open
    QString descricaoTabMens_;
};

