#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/selection/pesquisa_documento_origem_bo.h"
#include "invoicing/entrydialogs/selection/selecao_documento_origem_bo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class TColPedidoidevolucao;
class TItem;
class TRadioGroup;

// "Seleção de Documentos de Origem": the documents the goods of a return
// came from. By item the clerk picks origin rows of the invoice item's
// product until they cover its quantity; by document whole documents and
// their items. The period, typed-document and unidentified-origin searches
// fill the result grids, "Selecionar" moves the marked rows into the
// selection, OK hands the selection back as returned-item rows (the item's
// own list, or the list given). The dialog writes nothing.
class TfrmSelDocumentoOrigem : public TDialogoTeclas {
    Q_OBJECT
public:
    using TAbertura = IDialogosDigEmNf::TAberturaDocumentoOrigem;

    // By item: the invoice item (kept, owned by the caller) and its grade.
    static std::unique_ptr<TfrmSelDocumentoOrigem> CreatePorItem(TItem& Item, const TAbertura& Abertura);
    // By document: the list that receives the rows, and the customer.
    static std::unique_ptr<TfrmSelDocumentoOrigem> CreatePorDocumento(TColPedidoidevolucao& Lista,
                                                                      const TAbertura& Abertura);
    // The entry form's call: by item when Item is given, else by document
    // into Linhas; true on OK.
    static bool Executar(const TAbertura& Abertura, TItem* Item, TColPedidoidevolucao& Linhas);

    ~TfrmSelDocumentoOrigem() override;

    TPesquisaDocumentoOrigemBO& Pesquisa() { return *pesquisa_; }
    TSelecaoDocumentoOrigemBO& Selecao() { return *selecao_; }

    // The handlers, callable without showing the window.
    void btnLocalizarClick();
    void btnSelecionarClick();
    void btSelecionaItensGridClick();
    void btnOrigemNaoIndetificadaClick();
    void BtOkClick();
    void btnLimparClick();
    void cbTipoDoctoOrigemChange();
    void btnLocalizaSerieLotesClick();
    void rdgPesqSerieLoteClick();

    QLabel* StatusBar;
    QLabel* StatusBar2;
    QWidget* pnlProduto;
    QLabel* lblProduto;
    QLabel* lblQuantidade;
    QLabel* lblGrade;
    QComboBox* cbTipoDoctoOrigem;
    QLineEdit* edtDocumento;
    QLabel* lblSerie;
    QLineEdit* edtSerie;
    QPushButton* btnSelecionar;
    QToolButton* spInstrucao;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    TRadioGroup* rdgFiltroData;
    QPushButton* btnLocalizar;
    QLabel* lblOu2;
    TRadioGroup* rdgPesqSerieLote;
    QGroupBox* grpSerieLote;
    QTableWidget* dbGridSerieLotes;
    QLabel* lblInstrucaoSerieLote;
    QPushButton* btnLocalizaSerieLotes;
    QStackedWidget* pgResultado;
    QTableWidget* dbGridPesquisa;
    QCheckBox* chkMarcarTodosI;
    QPushButton* btnDevolverTodoSaldoDoc;
    QTableWidget* dbgDoctoOrigem;
    QTableWidget* dbgItensOrigem;
    QTableWidget* dbgDetalhesItem;
    QCheckBox* chkMarcarTodosD;
    QPushButton* btnDevolverTodoSaldoItens;
    QLabel* lblObsImpostos;
    QPushButton* btSelecionaItensGrid;
    QStackedWidget* pgSelecao;
    QTableWidget* dbVendaItensSelecionados;
    QTableWidget* dbCompraItensSelecionados;
    QPushButton* btnOrigemNaoIndetificada;
    QPushButton* BtOk;
    QPushButton* btnLimpar;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    TfrmSelDocumentoOrigem(const TAbertura& Abertura, TItem* Item, TColPedidoidevolucao* Lista);
    void montaTela();
    void inicializaTela();
    void modoConsulta();
    void ocultaSemSerieLote();
    void configuraSerieLote();
    void incluiSerieLote();
    void excluiSerieLote();
    void recomecaSemNotasNaoAutorizadas();
    bool validaPeriodo(const QString& Lado) const;
    void saiDataPeriodo(QLineEdit* Edit);
    QTableWidget* gradeSelecao() const;
    QList<int> linhasVisiveis() const;
    int linhaResultado(QTableWidget* Grade, int Linha) const;
    void mostraResultado();
    void mostraItensDocumento();
    void mostraDetalhes();
    void mostraSelecao();
    void mostraLinha(QTableWidget* Grade, int Linha, int Indice);
    void celulaAlterada(QTableWidget* Grade, int Linha, int Coluna);
    bool quantidadeComEnter(const QString& Texto);
    void mostraLinhaEditada(QTableWidget* Grade, int Linha, int Indice);
    void alternaMarca(QTableWidget* Grade);
    void marcarTodos(bool Marcar);
    void devolverTodoSaldo();
    void excluiSelecionado();
    void limpaDocumentoInformado();
    void completaNumero();
    void sair();
    QString mascaraQuantidade(double Valor) const;
    QString mascaraPreco(double Valor) const;

    TAbertura abertura_;
    TItem* item_ = nullptr;
    TColPedidoidevolucao* lista_ = nullptr;
    bool porDocumento_ = false;
    bool somenteConsulta_ = false;
    bool mostrando_ = false;
    int casasQtd_ = 2;
    int casasPreco_ = 2;
    int tipoSerieLote_ = 1;
    int tamanhoSerieLote_ = 20;
    std::unique_ptr<TSelecaoDocumentoOrigemBO> selecao_;
    std::unique_ptr<TPesquisaDocumentoOrigemBO> pesquisa_;
};
