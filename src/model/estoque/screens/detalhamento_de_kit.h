#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"

#include <QString>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;
class TCampoMemoria;
class TCdoperc;
class TDetalhamentoKitBO;
class TClientDataSet;
class TColItens;
class TColLotes;
class TColPrecosespeciais;
class TItem;
class TKitcab;
class TKititem;
class TNumEdit;
class TSQLConnection;
class TVendaNF;

// "Detalhamento de kit": the clerk sells a kit on an invoice as its
// components. The dialog shows the kit with its components, takes the kit
// quantity, the grade, lots and serials each component needs and the taxes
// of each component, checks the stock, and hands back one sale item per
// component, priced so that the components add up to the kit price. It
// writes nothing to the database: the invoice entry form stores the kit line
// and the items.
//
// Every read runs on the connection given (the one the invoice's
// transaction lives on, so the invoice's uncommitted rows are seen), or on
// the main connection of the forms.
//
// The form is split by topic: the frame (detalhamento_de_kit.cpp), prices
// and their apportioning (..._preco.cpp), the tax tab (..._tributos.cpp),
// and stock, grades, lots and serials (..._estoque.cpp).
class TFrmDetalhamentoDeKit : public TFrmBasico {
    Q_OBJECT
public:
    // The arguments of one opening, in the caller's order.
    struct TArgumentos {
        QString CodKit;
        uint8_t TelaOrigem = 8;
        QString CodCliente;
        double Quantidade = 0;
        QString CodOperacao;
        QString CfopCabecalho;
        QString CfopCabecalho2;
        int SequencialKit = 0;
        // The document's items of this kit line (a stored line); not owned.
        TColItens* Itens = nullptr;
        QString CodPedido;
        QString TipoVenda;
        // "A" while a stored kit line is changed; empty or "I" for a new one.
        QString Modo;
        bool BloqueiaAlteracao = false;
        bool OrigemCupom = false;
        bool OrigemDav = false;
        // The invoice being typed; not owned. Without one the components'
        // taxes come from the product register.
        TVendaNF* Venda = nullptr;
    };

    // The CST IPI chooser of the invoice ("Seleção de CST IPI"): the chosen
    // code, empty when the user leaves it. The invoice dialogs register it;
    // without one the button says "Rotina não implementada!".
    struct TSelecaoCstIpi : FuncaoRegistrada<QString(TSQLConnection*)> {};

    explicit TFrmDetalhamentoDeKit(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TFrmDetalhamentoDeKit() override;

    // Opens the dialog for a kit line. Kit may be empty: the kit is then
    // looked up from CodKit or picked by the user. The new items of the
    // components on OK (they keep their sale alive), nothing on "Sair" or
    // Esc; on OK Kit holds the dialog's kit with the line's quantity, unit
    // price, discount and surcharge. Picks made on the components stay on a
    // kit handed in, also when the dialog is cancelled. Failures are raised
    // as their message + "\r" + their kind.
    static std::shared_ptr<TColItens> FDetalhaKit(std::unique_ptr<TKitcab>& Kit, const TArgumentos& Argumentos,
                                                  TSQLConnection* Conexao = nullptr);

    // ---- controls ---------------------------------------------------------
    QLineEdit* edtCodProd;
    QLineEdit* edtDescProd;
    QLineEdit* edtUnidade;
    TNumEdit* edtQuantidade;
    TNumEdit* edtPreco;
    TNumEdit* edtTotalProduto;
    TNumEdit* edtDescUnitario;
    TNumEdit* edtAcrescUnitario;
    QLabel* lblPreco;
    QTableView* grdItensKit;
    QLabel* lblGradePendente;
    QPushButton* btnInfGrade;
    QTabWidget* pgcDetalhes;
    QWidget* tabComplementos;
    QWidget* tabTributos;
    QGroupBox* grbSeries;
    QTableView* grdSeries;
    QPushButton* btnInfSerie;
    QGroupBox* grbLotes;
    QTableView* grdLotes;
    QPushButton* btnInfLotes;
    TNumEdit* edtAliqIpi;
    TNumEdit* edtValorIpi;
    QLineEdit* edtCstIpi;
    QToolButton* btnInfoCstIpi;
    TNumEdit* edtAliqIss;
    TNumEdit* edtAliqIcmsSt;
    TNumEdit* edtAliqIcms;
    TNumEdit* edtBaseIcms;
    TNumEdit* edtValorIcmsSt;
    TNumEdit* edtBaseCalculoSt;
    QLineEdit* edtCst;
    QLineEdit* edtCsosn;
    QLineEdit* edtCfop;
    QLineEdit* edtCfps;
    QLineEdit* edtCstPis;
    TNumEdit* edtAliqPis;
    QLineEdit* edtCstCofins;
    TNumEdit* edtAliqCofins;
    QToolButton* btnInfPisCofins;
    QLabel* lblMPdoBem;
    QPushButton* btnOk;
    QPushButton* btnSair;
    QPushButton* btnLimpar;

    TClientDataSet* cdsKitItens;
    TClientDataSet* cdsSeries;
    TClientDataSet* cdsLotes;
    TClientDataSet* cdsTributos;

    // ---- state ------------------------------------------------------------
    bool Liberado = false;
    bool BloquearAlteracaoItemNF = false;
    int NivelPreco = 0;
    bool AlternandoPreco = false;
    bool PrecoEspecialKit = false;
    QString LegendaPrecoEspecial;
    QString MascaraQuantidade;
    QString MascaraValor;

    TKitcab* Kit() const { return kit_; }

    // ---- frame ------------------------------------------------------------
    void Preparar(TKitcab* Kit, const TArgumentos& Argumentos);
    void FConsultaKit();
    void btnOkClick();
    void btnLimparClick();
    bool FValidaCampos();
    // The items of the rows, with or without the rows' taxes; nothing when
    // there is no row.
    std::shared_ptr<TColItens> FMontaItens(bool ComImpostos);
    // What a click on a component row refreshes.
    void grdItensKitCellClick();
    void grdItensKitTitleClick(int Coluna);
    void grdItensKitEnter();

    // ---- prices -----------------------------------------------------------
    void PRateiaPreco(int Nivel, double Acrescimo, double Desconto, double Preco);
    void PAlternaPreco();
    bool FValidaDesconto();
    bool FExisteItemSemValor();
    void edtPrecoExit();
    void edtDescUnitarioExit();
    void edtQuantidadeChange();

    // ---- taxes ------------------------------------------------------------
    void PMostraTributos();
    void PGravaTributo(int Pos, const QVariant& Valor);
    void PHabilitaTributos();
    void PRecalculaIpi(double Quantidade);
    bool FValidaTributos();
    bool FValidaCst(const QString& Cst);
    bool FValidaCfop(const QString& Cfop);
    bool FValidaPercentual(TNumEdit* Campo, const QString& Nome, double Maximo);
    // The exit of a tax field: stores it and, when left with Enter, checks
    // it.
    void SairCampoTributo(QWidget* Campo);
    void btnInfoCstIpiClick();
    void btnInfPisCofinsClick();

    // ---- stock, grades, lots and serials ----------------------------------
    bool FValidaEstoque(double Quantidade);
    bool FSenhaLiberacao();
    void edtQuantidadeExit();
    void FVerificaGradeVazia();
    bool FInformaGrade();
    void AtualizarBotoesComplemento();
    void grdItensKitDblClick();
    void btnInfSerieClick();
    void btnInfLotesClick();
    bool FInformaSeries(double Quantidade);
    bool FInformaLotes(double Quantidade);
    bool FQuantidadeSeriesLotesDiferente(const TColItens* Itens);
    bool FVerificaComplementoPendente(const TColItens* Itens, int& Tipo);
    void PConfiguraComplementos();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void criarControles();
    void criarDataSets();
    void PConfiguraTelaOrigem();
    void PPreencheTela();
    void adicionarLinhaComponente(int Indice, TKititem& Componente);
    std::shared_ptr<TItem> montarItem(int Indice, bool ComImpostos, TColItens& Lista);
    void aplicarImpostos(TItem& Item, const TKititem& Componente);
    void aplicarPrecos(TItem& Item);
    void aplicarSelecaoEstoque(TItem& Item, const TKititem& Componente);
    TKititem* componente(int Indice) const;
    TKititem* componenteAtual() const;
    int linhaAtual() const;
    double quantidadeKit() const;
    bool operacaoMovimentaEstoque() const;
    bool baixaLoteNaVenda() const;
    QString filial() const;
    // The dialog's reads and checks on its connection and branch.
    TDetalhamentoKitBO regras() const;
    TCampoMemoria& kitItens(const char* Campo);
    TCampoMemoria& tributos(const char* Campo);
    // Puts cdsTributos on the row of the current component; false when it
    // has none.
    bool localizarTributo();
    double precoKitNivel(int& Nivel);
    double FPrecoEspecial(QString& Legenda, const QString& Grade, double Preco,
                          const TColPrecosespeciais* PrecosEspeciais, const QString& TipoVenda);
    // The tax row of a component at loading.
    void preencherTributo(int Indice, TKititem& Componente, TItem* ItemDocumento, TItem* Provisorio);
    void PHabilitaIpiPorProduto(const QString& Codprod);
    void habilitarIpi(bool Habilitar);
    bool FValidaAliqIpi();
    bool FValidaValorIpi();
    bool FValidaCstIpi();
    bool FValidaAliqIcmsSt();
    bool FValidaValorIcmsSt();
    bool FValidaBaseIcmsSt();
    bool FValidaCsosn();
    bool FExigeCfps(const QString& Codprod);
    bool FValidaCfps();
    bool FValidaPis(bool ValidarAliquota);
    bool FValidaCofins(bool ValidarAliquota);
    void PCalculaValorIpi();
    void PCalculaAliqIpi();
    void PDefineGradeDoItem(TKititem& Componente);
    void FCarregaLotesSeriesItem(TItem& Item, int IdLinha, TKititem& Componente);
    void mostrarDetalhes();
    void removerDetalhes(TClientDataSet* DataSet, int IdPai);

    TSQLConnection* conexao_;
    TArgumentos args_;
    TKitcab* kit_ = nullptr;
    std::unique_ptr<TKitcab> kitProprio_;
    std::shared_ptr<TColItens> itensMontados_;
    std::shared_ptr<TCdoperc> operacao_;
    std::unique_ptr<TColPrecosespeciais> precosEspeciais_;
    std::unique_ptr<TColLotes> lotesSelecionados_;
    int casasPreco_ = 2;
    int casasQuantidade_ = 0;
    bool configurado_ = false;
    bool necessitaSeries_ = false;
    bool necessitaLotes_ = false;
};
