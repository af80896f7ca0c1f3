#pragma once

#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"

#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <functional>
#include <memory>
#include <optional>

class TCdoperc;
class TPedidoi;
class TPedidoidevolucao;
class TProdunid;
class TMotorDigEmNf;

// The item section of the entry form: passing from the header to the items
// and back, the item modes and which item fields each enables, the display
// of a saved item, the product typed on an item with its lookup and checks,
// and the exits of quantity, price, discount and ICMS. Every check answers
// whether the field may be left; a refusal shows its message, puts the
// field back as the clerk has to see it and writes nothing.
//
// The rules that other rooms of the form own (default price, stock
// available and already taken by the document, released quantities, the
// grade list, the CFOP a CST allows, the item buttons, kits and the item
// save) are reached through Dependencias, which the engine fills with those
// rooms' operations; one left empty is a step the item section skips (no
// price proposed, no stock shown, a kit not written).
class TItensDigEmNf {
public:
    explicit TItensDigEmNf(TMotorDigEmNf& Motor);
    ~TItensDigEmNf();

    struct TDependencias {
        // Proposed unit price of the product current in Produto for a grade.
        std::function<double(bool Converter, const QString& CodProd, const QString& CodGrade)> FPrecoPadrao;
        // Available stock of the product current in Produto.
        std::function<double(bool IgnoraProdutoBaixa)> FEstoqueDisponivel;
        // What this document already wrote to stock for the product and grade.
        std::function<double(const QString& CodProd, const QString& CodGrade)> FQuantidadeJaBaixada;
        // The quantity was released by a supervisor before.
        std::function<bool(const QString& CodProd, const QString& CodGrade, double Quantidade)> FQteProdAutorizada;
        // Fills ComboGrade with the product's grades (TipoGrade: PRODUTO.GRADE).
        std::function<void(const QString& CodProd, int TipoGrade)> PMontaGrade;
        // The IPI value recomputed from the rate typed on the item.
        std::function<void()> PCalculaValorIPI;
        // The header buttons for header consultation, and the item buttons
        // for the user's access level.
        std::function<void()> HabilitaOpcaoCab;
        std::function<void(bool Focar)> HabilitaOpcaoItem;
        // Deletes the item shown; false when it was not deleted.
        std::function<bool()> FExcluiItem;
        // The CFOP a CST allows for the item (field's CFOP first).
        std::function<QString(const QString& CFOPCampo, const QString& CST)> CST_CFOP;
        // A kit of the document altered or deleted as a whole, and the item
        // in progress abandoned.
        std::function<void()> FAlteraKit;
        std::function<void()> FExcluiKit;
        std::function<void()> PCancelaItem;
        // Fills Unidade with the product's sale units; the unit price of
        // a sale unit row.
        std::function<void()> PCarregaOutrasUnidades;
        std::function<double(const TProdunid& Produnid)> FPrecoPadraoPorUnidade;
        // Writes the components of a kit typed on an inclusion as items of
        // the document; false when they were not written.
        std::function<bool(const QString& CodKit)> FIncluiItensKit;
    };
    const TDependencias& Dependencias() const { return dependencias_; }
    void DefinirDependencias(TDependencias Valor) { dependencias_ = std::move(Valor); }

    // --- the two sections ------------------------------------------------
    bool FMudaDeOpcao();
    void PVoltaCabecalho();
    // Quantity, price, discounts, free description and origin document
    // editable again for pre-sale and DAV imports that may be altered.
    void PHabilitaCamposItemImportado();

    // --- item modes, enabling, clearing ------------------------------------
    void PExecutaOpcaoItem();
    void PCamposEnabledItem();
    void PCamposNaoEnabledItem();
    void PCamposLimpaItem();
    // "ICMS desonerado" closed and unchecked for a CST ending in 00, 10 or 60.
    void PAjustaIcmsDesonerado();
    void CodProdChange();
    void VoltaConsItem();
    void BtPesqItemClick();

    // --- display of a saved item -------------------------------------------
    // Shows the PEDIDOI row at the cursor (PosicaoItem) of PedidoI.
    void PMostraDadosItem();
    // The item of the product in CodProd and that grade, as the product's
    // exit finds it: a repetition asked while including, the item shown,
    // altered or deleted otherwise. False when the clerk or the check
    // refused it (the form is left as the refusal leaves it).
    bool FItemDaGrade(const QString& Grade);

    // --- product entry -------------------------------------------------------
    void CodProdExit();
    bool CodProdExit2(bool Validar, bool Exato);

    // --- quantity, price, discount, ICMS ----------------------------------
    void QuantidadeEnter();
    void QuantidadeExit();
    bool QuantidadeExit2();
    void PrecoNfExit();
    bool PrecoNfExit2();
    void DescVlrExit();
    bool DescVlrExit2();
    void AliqIcmExit();
    bool AliqIcmExit2();
    void BaseIcmExit();
    bool BaseIcmExit2();
    // The unit price of the product current in Produto by the header's sale
    // type (its UsarPreco), and whether that sale type sets the price.
    double FPrecoTipoVenda();
    bool FTipoVendaDefinePreco();

    // The header's operation: CdOperc, positioned on the typed CodOper when
    // it holds another; an empty type when the code names none.
    const TCdoperc& Operacao();
    // The lot button's rule: lots controlled and written off on sales, the
    // product under lot control and an operation that moves stock.
    bool FRegraLote();
    // The product asks for an additional quantity and the operation is of
    // a kind that carries it.
    bool FSolicitaQuantidadeAdicional();
    // A column of the product row current in Produto ("" / 0 when none).
    QString CampoProduto(const QString& Coluna) const;
    double NumeroProduto(const QString& Coluna) const;

    // Sale unit chosen for the item, or none
    const std::shared_ptr<const TProdunid>& ProdunidAtual() const { return produnidAtual_; }
    void DefinirProdunidAtual(std::shared_ptr<const TProdunid> Valor) { produnidAtual_ = std::move(Valor); }
    // Grade of the item ("0000": none)
    const QString& GradeAtual() const { return gradeAtual_; }
    void DefinirGradeAtual(QString Valor) { gradeAtual_ = std::move(Valor); }

    // The cursor of PedidoI (the item grid's row); out of range: none
    int PosicaoItem() const { return posicaoItem_; }
    void DefinirPosicaoItem(int Valor) { posicaoItem_ = Valor; }
    // A goods item takes part in the ISSQN base
    bool ItemNaBaseISSQN() const { return itemNaBaseISSQN_; }
    void DefinirItemNaBaseISSQN(bool Valor) { itemNaBaseISSQN_ = Valor; }
    // The clerk declined to repeat a product
    bool RepeticaoRecusada() const { return repeticaoRecusada_; }
    // The code came from the product search
    bool ProdutoPesquisado() const { return produtoPesquisado_; }
    void DefinirProdutoPesquisado(bool Valor) { produtoPesquisado_ = Valor; }
    // --- state: item section ---
    // ID_ITEM of the sold item a return item refers to
    int IdItemOrigem() const { return idItemOrigem_; }
    void DefinirIdItemOrigem(int Valor) { idItemOrigem_ = Valor; }
    // The sold line of the returned order a sales return item refers to
    // (PedidoIDevol): positioned by FLocalizaPedidoIDevol, of that ID_ITEM
    // only when IdItem is above 0; true when found.
    bool FLocalizaPedidoIDevol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodProd, const QString& CodGrade, const QString& Unidade, int IdItem);
    const std::optional<TConsultasItemDigEmNf::TItemPedidoDevolvido>& PedidoIDevol() const { return pedidoIDevol_; }
    // The multiples setting, read when the form is created (or first needed).
    const std::optional<QString>& ValidaMultiplos() const { return validaMultiplos_; }
    void DefinirValidaMultiplos(std::optional<QString> Valor) { validaMultiplos_ = std::move(Valor); }
    int IdItemAtual() const { return idItemAtual_; }
    void DefinirIdItemAtual(int Valor) { idItemAtual_ = Valor; }
    // The product row of the item being entered, by column name (upper
    // Case); empty when no product is open.
    const QVariantHash& Produto() const { return produto_; }
    void DefinirProduto(QVariantHash Valor) { produto_ = std::move(Valor); }
    void DefinirSegundaDescricao(QString Valor) { segundaDescricao_ = std::move(Valor); }
    void DefinirTerceiraDescricao(QString Valor) { terceiraDescricao_ = std::move(Valor); }

private:
    TDependencias dependencias_;
    struct Dados;

    bool abreItens();
    void habilitaCabecalho(bool Sim);
    bool documentoSemItens();
    bool leItens();
    void recusaProduto(const QString& Mensagem, bool LimpaDescricao = true);
    bool aceitaProduto(bool Validar);
    bool produtoAvulso(const QString& Codigo);
    bool kitRecusado(const QString& Kit, bool& EhKit);
    void incluiKit(const QString& Kit);
    // The checks of the operation on the product looked up: its tax
    // profile, the serials of an imported PDV order and the reference
    // window; true when the entry goes on.
    bool produtoDaOperacao(bool Validar);
    bool itemJaNoDocumento(const QString& Grade = QStringLiteral("0000"), bool PelaGrade = false);
    bool itemDeKit() const;
    bool ipiPermitido();
    bool ipiFechadoPeloProduto();
    bool itemBloqueado() const;
    // A sales return of a manifest order: false (the quantity set to the
    // balance, the figures shown) when Quantidade exceeds what remains.
    bool quantidadeNoManifesto(const QString& CodProd, double Quantidade);
    // A sales return of one order, typed without per-item return: the
    // sold line of the product is found (its price taken, a service
    // refused); false when the item was abandoned.
    bool localizaItemDevolvido();
    // The same return: a quantity above what the sold line holds is set to
    // it; false then.
    bool quantidadeNoItemDevolvido(double Quantidade);
    // The consigned quantity still available covers Quantidade; false (the
    // quantity zeroed) when it does not.
    bool quantidadeConsignada(const QString& CodProd, const QString& CodGrade, double Quantidade);
    // The typed return order of a sales return without per-item return:
    // type and number, both filled.
    bool devolucaoDeUmPedido();
    // A serial-controlled return of an order: no more than the serials the
    // order took out plus those chosen; false (a warning) otherwise.
    bool seriaisDoPedidoDevolvido(const QString& CodProd, double Quantidade);
    // Serial control of the branch and the product on an operation that
    // moves stock: the return is counted by serials.
    bool devolucaoSerial();
    // The first origin row of the item being typed; null without rows.
    const TPedidoidevolucao* primeiraLinhaDeOrigem() const;
    // The grade a return item is keyed by: the chosen entry, "0000" without.
    QString gradeDevolvida() const;
    // What the item's first origin row still lets return (received invoice
    // of a purchase return, sold document of a sales return); 0 without
    // rows.
    double quantidadeDisponivelNaOrigem(const QString& CodProd);
    // An item with origin rows of a product the origin order holds returns
    // no more than is left of its origin: false when nothing is left (the
    // item abandoned) or Quantidade is above it (the quantity set to it).
    bool quantidadeDevolvivel(const QString& CodProd, double Quantidade);
    // A return whose items came with the exchange counted for the document.
    bool devolucaoComDocumentosContados();
    // Returns already made against the item's origin leave room for
    // Quantidade; false (what is left told, the item cleared back to its
    // code) otherwise.
    bool quantidadeNasDevolucoesAnteriores(const QString& CodProd, double Quantidade);
    // The typed price of an item priced by its origin rows is the first
    // row's; false (the price put back) otherwise.
    bool precoDaOrigem();
    // The sold line of the current item, by its origin item id.
    bool localizaItemDoPedidoDevolvido();
    const TPedidoi* itemAtual() const;
    void alteraKit();
    void caudaComum(bool Aceito);
    void abreProduto(const QString& CodProd);
    bool proximoIdItem();
    double numero(const QString& Controle) const;
    void defineNumero(const QString& Controle, double Valor, int Casas);
    QString pedidoDigitado() const;
    bool permiteAlterarImportado();

    TMotorDigEmNf& m_;
    int posicaoItem_ = 0;
    // "Não há estoque disponível." shown for this entry
    bool avisoSemEstoque_ = false;
    bool itemNaBaseISSQN_ = false;
    bool repeticaoRecusada_ = false;
    bool produtoPesquisado_ = false;
    // "Código Produto", "Referência", "Referência Fabricante"
    QString encontradoPor_;
    double quantidadeNaEntrada_ = 0;
    int idItemOrigem_ = 0;
    std::optional<TConsultasItemDigEmNf::TItemPedidoDevolvido> pedidoIDevol_;
    std::optional<QString> validaMultiplos_;
    int idItemAtual_ = 0;
    QVariantHash produto_;
    QString segundaDescricao_;
    QString terceiraDescricao_;
    std::shared_ptr<const TProdunid> produnidAtual_;
    QString gradeAtual_ = QStringLiteral("0000");
    std::unique_ptr<Dados> d_;
};
