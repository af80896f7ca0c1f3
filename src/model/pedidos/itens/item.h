#pragma once

#include "core/db/coluna_modelo.h"
#include "model/pedidos/pedido/tipos/tipos_pedido.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>

class IVariacaoEstoque;
class TColDocumentoambiente;
class TColItens;
class TColPedidoIRelacionado;
class TColPedidoidevolucao;
class TImposto;
class TPedidoiVeiculo;
class TProduto;
class TVenda;

// One item of a sale being edited or billed: what the clerk sold (product,
// quantity, unit price, per-unit discount and surcharge), its shares of the
// header's discount, freight, insurance and expenses, its taxes, the stock it
// takes its goods from, and the flags that decide how saving the DAV treats
// its PEDIDOI row.
//
// Its totals are computed on reading. TotalLiquido adds the surcharge once
// and rounds by the item's own rule (cut to cents when TruncaValorItem);
// TotalLiquidoDAV adds it per unit and always rounds: the DAV documents
// print the second.
//
// A new item has every value empty, zero or false, Status tsAtivo, and new
// empty taxes, returned items and related items. What it holds is shared:
// the product with the order-item row it came from, the lists and taxes with
// the invoice totals built from the same sale; the item never ends them for
// the others. Venda is the owning sale, not owned.
class TItem {
    Q_GADGET
    Q_PROPERTY(int IdItem READ GetIdItem WRITE SetIdItem)
    Q_PROPERTY(int OldIdItem READ GetOldIdItem)
    Q_PROPERTY(double Quantidade READ GetQuantidade WRITE SetQuantidade)
    Q_PROPERTY(double PrecoVenda READ GetPrecoVenda WRITE SetPrecoVenda)
    Q_PROPERTY(double Desconto READ GetDesconto WRITE SetDesconto)
    MOVANTA_COLUNA(double, VarDesconto, 0)
    Q_PROPERTY(double Acrescimo READ GetAcrescimo WRITE SetAcrescimo)
    Q_PROPERTY(double TotalLiquido READ GetTotalLiquido)
    Q_PROPERTY(double TotalLiquidoDAV READ GetTotalLiquidoDAV)
    MOVANTA_COLUNA(double, VarTotalLiquido, 0)
    Q_PROPERTY(double TotalBruto READ GetTotalBruto)
    Q_PROPERTY(pedidos::TStatusItem Status READ GetStatus WRITE SetStatus)
    MOVANTA_COLUNA(QDateTime, Dt_Inclusao, {})
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, HoraInclusao, {})
    MOVANTA_COLUNA(bool, Alterado, false)
    MOVANTA_COLUNA(bool, Gravado, false)
    MOVANTA_COLUNA(int, Sequencial, 0)
    MOVANTA_COLUNA(int, SequencialKit, 0)
    MOVANTA_COLUNA(int, SeqEntrega, 0)
    MOVANTA_COLUNA(double, DescontoRateado, 0)
    MOVANTA_COLUNA(double, FreteRateado, 0)
    MOVANTA_COLUNA(double, OutrasDespRateado, 0)
    MOVANTA_COLUNA(double, OutrasDespesasItem, 0)
    MOVANTA_COLUNA(double, SeguroRateado, 0)
    Q_PROPERTY(double TotalDescontos READ GetTotalDescontos)
    Q_PROPERTY(bool TruncaValorItem READ GetTruncaValorItem WRITE SetTruncaValorItem)
    MOVANTA_COLUNA(QString, CodGrade, {})
    MOVANTA_COLUNA(QString, DescricaoLivre, {})
    MOVANTA_COLUNA(QString, CodCidadeServPrest, {})
    MOVANTA_COLUNA(bool, TemICMSDesonerado, false)
    MOVANTA_COLUNA(int, MotivoDesoneracao, 0)
    MOVANTA_COLUNA(double, NumPecas, 0)
    MOVANTA_COLUNA(double, Comprimento, 0)
    MOVANTA_COLUNA(double, Espessura, 0)
    MOVANTA_COLUNA(double, Largura, 0)
    Q_PROPERTY(double PesoTotal READ GetPesoTotal)
    Q_PROPERTY(double Peso READ GetPeso)
    Q_PROPERTY(double QtdePercDevolvida READ GetQtdePercDevolvida)
    MOVANTA_COLUNA(bool, UsaICMSSTDifal, false)
    MOVANTA_COLUNA(bool, BloquearAlteracaoItemNF, false)
    MOVANTA_COLUNA(int, Id_PerfilImposto_Tributacao, 0)
    MOVANTA_COLUNA(double, Descontopercentual, 0)
    MOVANTA_COLUNA(QString, TipoPreco, {})
    MOVANTA_COLUNA(double, PrecoEspecial, 0)
    MOVANTA_COLUNA(QString, LegendaPrecoUtilizado, {})
    MOVANTA_COLUNA(int, LibProdComSenhaAlcada, 0)
    MOVANTA_COLUNA(int, DescontoTipoVenda, 0)
    MOVANTA_COLUNA(int, AcrescimoTipoVenda, 0)
    MOVANTA_COLUNA(int, ItemRequerSenhaAoGravar, 0)
    MOVANTA_COLUNA(double, ComissaoPerc, 0)
    MOVANTA_COLUNA(QString, CodFCI, {})
    MOVANTA_COLUNA(double, Quantidade_Adicional, 0)
    MOVANTA_COLUNA(double, VlrPautaFiscal, 0)
    MOVANTA_COLUNA(bool, TributacaoAtualizada, false)
public:
    TItem();
    ~TItem();
    TItem(const TItem&) = delete;
    TItem& operator=(const TItem&) = delete;

    int GetIdItem() const { return idItem_; }
    // Keeps the id it replaces in OldIdItem.
    void SetIdItem(int Valor);
    int GetOldIdItem() const { return oldIdItem_; }

    // The values the sale's totals are made of: a change tells the list
    // that holds the item.
    double GetQuantidade() const { return quantidade_; }
    void SetQuantidade(double Valor);
    double GetPrecoVenda() const { return precoVenda_; }
    void SetPrecoVenda(double Valor);
    double GetDesconto() const { return desconto_; }
    void SetDesconto(double Valor);
    double GetAcrescimo() const { return acrescimo_; }
    void SetAcrescimo(double Valor);
    TStatusItem GetStatus() const { return status_; }
    void SetStatus(TStatusItem Valor);
    bool GetTruncaValorItem() const { return truncaValorItem_; }
    void SetTruncaValorItem(bool Valor);

    // The item's rounding of money to cents: cut when TruncaValorItem, else
    // rounded half away from zero.
    double R2(double Valor) const;

    // R2((PrecoVenda - Desconto) x Quantidade + Acrescimo).
    double GetTotalLiquido() const;
    // (PrecoVenda - Desconto + Acrescimo) x Quantidade, always rounded.
    double GetTotalLiquidoDAV() const;
    // PrecoVenda x Quantidade, not rounded.
    double GetTotalBruto() const { return precoVenda_ * quantidade_; }
    // Quantidade x Desconto + DescontoRateado, not rounded.
    double GetTotalDescontos() const;
    // The product's weight, and times the quantity; 0 without a product.
    double GetPeso() const;
    double GetPesoTotal() const;
    // The percentage of the origin quantities already returned; 0 without
    // returned rows or origin quantity.
    double GetQtdePercDevolvida() const;

    // The identity of the item among the sale's items: the product code and
    // what tells its stock apart (lots, serials or grade, with the item's
    // number). Sets CodGrade from the stock: "0000" for lots and serials.
    QString GetHashCode();

    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }
    const std::shared_ptr<IVariacaoEstoque>& GetEstoqueVariacao() const { return estoqueVariacao_; }
    void SetEstoqueVariacao(std::shared_ptr<IVariacaoEstoque> Valor) { estoqueVariacao_ = std::move(Valor); }
    TVenda* GetVenda() const { return venda_; }
    void SetVenda(TVenda* Valor) { venda_ = Valor; }
    // The taxes; a new empty set when none is held.
    const std::shared_ptr<TImposto>& GetImpostos();
    void SetImpostos(std::shared_ptr<TImposto> Valor) { impostos_ = std::move(Valor); }
    const std::shared_ptr<TColPedidoidevolucao>& GetDevolucaoItens() const { return devolucaoItens_; }
    void SetDevolucaoItens(std::shared_ptr<TColPedidoidevolucao> Valor) { devolucaoItens_ = std::move(Valor); }
    const std::shared_ptr<TColPedidoIRelacionado>& GetItensRelacionados() const { return itensRelacionados_; }
    void SetItensRelacionados(std::shared_ptr<TColPedidoIRelacionado> Valor) { itensRelacionados_ = std::move(Valor); }
    const std::shared_ptr<TColDocumentoambiente>& GetDocumentosAmbiente() const { return documentosAmbiente_; }
    void SetDocumentosAmbiente(std::shared_ptr<TColDocumentoambiente> Valor) { documentosAmbiente_ = std::move(Valor); }
    const std::shared_ptr<TPedidoiVeiculo>& GetPedidoiVeiculo() const { return pedidoiVeiculo_; }
    void SetPedidoiVeiculo(std::shared_ptr<TPedidoiVeiculo> Valor) { pedidoiVeiculo_ = std::move(Valor); }

private:
    friend class TColItens;
    void totaisMudaram();

    int idItem_ = 0;
    int oldIdItem_ = 0;
    double quantidade_ = 0;
    double precoVenda_ = 0;
    double desconto_ = 0;
    double acrescimo_ = 0;
    TStatusItem status_ = tsAtivo;
    bool truncaValorItem_ = false;
    std::shared_ptr<TProduto> produto_;
    std::shared_ptr<IVariacaoEstoque> estoqueVariacao_;
    TVenda* venda_ = nullptr;
    std::shared_ptr<TImposto> impostos_;
    std::shared_ptr<TColPedidoidevolucao> devolucaoItens_;
    std::shared_ptr<TColPedidoIRelacionado> itensRelacionados_;
    std::shared_ptr<TColDocumentoambiente> documentosAmbiente_;
    std::shared_ptr<TPedidoiVeiculo> pedidoiVeiculo_;
    // The list whose running totals this item is part of.
    TColItens* lista_ = nullptr;
};

// The items of a sale, in the order they were entered, and its totals. Every
// add and removal sets the sale header's Totalpedido to RetornaTotal.
//
// Partial totals (gross, discount, surcharge) run over the items that are
// not cancelled, each step rounded by the rule of the item just added. The
// total of a DAV, pre-sale, DAV quote or billed DAV (header letter "D", "P",
// "O" or "F", compared exactly) sums (Acrescimo + PrecoVenda - Desconto) x
// Quantidade the same way, rounding to cents after each item; any other
// letter takes gross + surcharge - discount rounded to cents.
//
// Adding keeps the running sums the header's letter asks for, so loading an
// order's items costs one step per item; an item of the list that changes a
// value of the totals, or a change of letter, makes the next add walk the
// list again. The Retorna... totals always walk
// the list. The items are shared: a removed item lives on with whoever
// still holds it.
class TColItens {
public:
    explicit TColItens(TVenda* Venda);
    ~TColItens();
    TColItens(const TColItens&) = delete;
    TColItens& operator=(const TColItens&) = delete;

    TVenda* GetVenda() const { return venda_; }
    // The sale the list belongs to (a sale taking over another's list).
    void SetVenda(TVenda* Venda) { venda_ = Venda; }
    int Count() const { return itens_.size(); }
    const QList<std::shared_ptr<TItem>>& Itens() const { return itens_; }
    // The highest Sequencial handed out so far.
    int GetUltimoSequencial() const { return ultimoSequencial_; }
    void SetUltimoSequencial(int Valor) { ultimoSequencial_ = Valor; }

    void Adiciona(std::shared_ptr<TItem> Item);
    void Remove(const TItem* Item);
    TItem* GetItem(int Indice) const;

    double RetornaTotalBruto() const;
    double RetornaTotalDesconto() const;
    double RetornaTotalAcrescimo() const;
    double RetornaTotal() const;

    // The last item of the product whose stock grade is Codgrade (any, for
    // "0000") and whose IdItem is IdItem (any, for 0 or less); nullptr.
    TItem* BuscaItem(const QString& Codprod, const QString& Codgrade, int IdItem) const;
    // The last item of that kit, product and grade ("0000" for lot and
    // serial products); nullptr.
    TItem* BuscaItemKit(int SequencialKit, const QString& Codprod, const QString& Codgrade) const;
    TItem* BuscaItemPorIdItem(int IdItem) const;
    // Clears Alterado on every item (after the DAV was saved).
    void NormalizaItens();

private:
    friend class TItem;
    // The running sums of the items so far.
    struct Totais {
        double bruto = 0;
        double desconto = 0;
        double acrescimo = 0;
        double dav = 0;
    };
    // Whether the header's letter sums item by item (a DAV's).
    bool somaPorItem() const;
    static void acumulaDav(Totais& t, const TItem& Item);
    static void acumulaParciais(Totais& t, const TItem& Item);
    Totais calcula(bool Dav) const;
    static double total(bool Dav, const Totais& t);
    void atualizaCabecalho(double Total);

    TVenda* venda_;
    QList<std::shared_ptr<TItem>> itens_;
    int ultimoSequencial_ = 0;
    Totais acumulado_;
    bool davValido_ = true;
    bool parciaisValidos_ = true;
};
