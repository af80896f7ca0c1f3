/*
 * Runs the dialog in which a clerk picks the origin documents of a return, for one invoice item or
 * for a whole document. The window does not own the rows: pesquisa_ holds the search results,
 * selecao_ the rows chosen, and the grids are repainted from them. A result grid keeps each row's
 * index in its first column, which is how typing and marks find the row again, so reordering the
 * results has to be followed by a repaint. Searches fill the results, marks and quantities prepare
 * them, "Selecionar" moves them into the selection, and OK writes the selection into the item or
 * the list.
 */
#include "invoicing/entrydialogs/selection/screens/f_sel_documento_origem.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "params/gerais/paracad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace selDocOrigemTela {

// Columns of the by-item result grid and of the by-document item grid.
enum ColunaPesquisa {
    // These numbers are positions in the title list of montaTela and in the by-item texts of
    // mostraLinha, so a column added or moved has to change in all three places.
    cpSel = 0, cpTipoDoc = 1, cpData = 2, cpDataEmissao = 3, cpTipoEstoque = 4, cpSerie = 5, cpDocumento = 6,
    cpSerial = 7, cpPreco = 8, cpCst = 9, cpCsosn = 10, cpAliq = 11, cpBase = 12, cpSaldo = 13, cpQtd = 14
};
enum ColunaItens {
    // Columns 0 to 3 carry the same numbers as in ColunaPesquisa, and chaveItens relies on this.
    // The remaining positions differ, so constants of one grid must not be used on the other.
    ciSel = 0, ciTipoDoc = 1, ciData = 2, ciDataEmissao = 3, ciTipo = 4, ciDocumento = 5, ciCod = 6,
    ciProduto = 7, ciTipoEstoque = 8, ciCodEstoque = 9, ciPreco = 10, ciCst = 11, ciCfop = 12, ciCsosn = 13,
    ciQtd = 14
};
enum ColunaSelecao {
    // There is no mark column here, so the document kind sits at 0. mostraSelecao lists its texts
    // in this same order, for the sale grid and the purchase grid alike.
    csTipoDoc = 0, csData = 1, csTipo = 2, csDocumento = 3, csCodEstoque = 4, csQtd = 5, csPreco = 6, csCst = 7,
    csCsosn = 8, csAliq = 9, csBase = 10, csCfop = 11, csCod = 12, csProduto = 13
};

QTableWidget* gradeOrigem(QWidget* Dono, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // The triggers open an editor only on cells still flagged as editable. celulaSelOrigem removes
    // that flag from the others, and the grids that only display switch the triggers off
    // altogether.
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->verticalHeader()->setVisible(false);
    return g;
}

// Enter in the quantity being typed goes to the window first: refused, the
// typing goes on; taken, the editor closes without writing the cell (the
// window shows the row as taken).
class TEnterQuantidadeSelOrigem : public QStyledItemDelegate {
public:
    // AoConfirmar receives the text being typed and answers whether it was taken; Depois runs once
    // the editor has been told to close.
    TEnterQuantidadeSelOrigem(std::function<bool(const QString&)> AoConfirmar, std::function<void()> Depois,
                              QObject* Dono)
        : QStyledItemDelegate(Dono), aoConfirmar_(std::move(AoConfirmar)), depois_(std::move(Depois))
    {
    }

protected:
    // The view installs its delegate as event filter on the editor it opens, so Enter is seen here
    // before the line edit handles it.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        auto* editor = qobject_cast<QLineEdit*>(Objeto);
        if (editor && Evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // closeEditor is emitted without commitData, so the typed text is not written to
                // the cell, cellChanged does not fire for it and the quantity is not checked a
                // second time. depois_ then repaints the row with the value that was taken.
                if (aoConfirmar_(editor->text())) {
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    depois_();
                }
                // Enter is consumed in both outcomes. After a refusal the editor stays open with
                // its text, and the key does not go on to the dialog.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Objeto, Evento);
    }

private:
    std::function<bool(const QString&)> aoConfirmar_;
    std::function<void()> depois_;
};

QPushButton* botaoSelOrigem(QWidget* Dono, const QString& Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Dono);
    b->setObjectName(Nome);
    return b;
}

QString dataSelOrigem(const QDateTime& Data) { return Data.isValid() ? Data.toString(u"dd/MM/yyyy"_s) : QString(); }

QTableWidgetItem* celulaSelOrigem(const QString& Texto, bool Editavel)
{
    auto* c = new QTableWidgetItem(Texto);
    if (!Editavel)
        c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

using TChave = TSelecaoDocumentoOrigemBO::TChaveOrdem;

// Either way the variant holds a QDateTime, so a column mixing filled and blank dates is compared
// within one type.
QVariant dataOrdem(const QDateTime& Data) { return Data.isValid() ? QVariant(Data) : QVariant(QDateTime()); }

// The value a column title orders the rows of a grid by; none for the mark
// column.
TChave chavePesquisa(int Coluna)
{
    // Prices, rates, balances and quantities are returned as numbers and dates as dates, not as
    // the formatted text of the cell: 9 and 10 compare by value, where as text "10" would come
    // before "9". The document number is a text and compares as one.
    switch (Coluna) {
    case cpTipoDoc: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.TipoDocOrigem); };
    case cpData: return [](const TLinhaOrigemDevolucao& l) { return dataOrdem(l.Data); };
    case cpDataEmissao: return [](const TLinhaOrigemDevolucao& l) { return dataOrdem(l.DataEmissao); };
    case cpTipoEstoque: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.TipoEstoque); };
    case cpSerie: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.Tipo); };
    case cpDocumento: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.Documento); };
    case cpSerial: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.CodEstoque); };
    case cpPreco: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.PrecoVenda); };
    case cpCst: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.CSTICMS); };
    case cpCsosn: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.CSOSN); };
    case cpAliq: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.AliqICMS); };
    case cpBase: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.PercBaseICMS); };
    case cpSaldo: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.Saldo); };
    case cpQtd: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.QtdDevolvida); };
    // An empty function, which converts to false; the title click handlers test it and leave the
    // order as it is.
    default: return {};
    }
}

TChave chaveItens(int Coluna)
{
    switch (Coluna) {
    // Columns showing a field that the by-item grid also has borrow its key, so both grids order
    // that field the same way.
    case ciTipo: return chavePesquisa(cpSerie);
    case ciDocumento: return chavePesquisa(cpDocumento);
    case ciCod: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.CodProd); };
    case ciProduto: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.Produto); };
    case ciTipoEstoque: return chavePesquisa(cpTipoEstoque);
    case ciCodEstoque: return chavePesquisa(cpSerial);
    case ciPreco: return chavePesquisa(cpPreco);
    case ciCst: return chavePesquisa(cpCst);
    case ciCfop: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.CFOP); };
    case ciCsosn: return chavePesquisa(cpCsosn);
    case ciQtd: return chavePesquisa(cpQtd);
    // Columns 1 to 3 have the same number in both enums and can be passed on unchanged; the mark
    // column falls outside the range and gets an empty key.
    default: return Coluna >= ciTipoDoc && Coluna <= ciDataEmissao ? chavePesquisa(Coluna) : TChave{};
    }
}

TChave chaveSelecao(int Coluna)
{
    switch (Coluna) {
    case csTipoDoc: return chavePesquisa(cpTipoDoc);
    case csData: return chavePesquisa(cpData);
    case csTipo: return chavePesquisa(cpSerie);
    case csDocumento: return chavePesquisa(cpDocumento);
    case csCodEstoque: return chavePesquisa(cpSerial);
    // The selection orders by Quantidade, the amount already taken, while the result grids order
    // by QtdDevolvida, the amount typed to be returned.
    case csQtd: return [](const TLinhaOrigemDevolucao& l) { return QVariant(l.Quantidade); };
    case csPreco: return chavePesquisa(cpPreco);
    case csCst: return chavePesquisa(cpCst);
    case csCsosn: return chavePesquisa(cpCsosn);
    case csAliq: return chavePesquisa(cpAliq);
    case csBase: return chavePesquisa(cpBase);
    case csCfop: return chaveItens(ciCfop);
    case csCod: return chaveItens(ciCod);
    case csProduto: return chaveItens(ciProduto);
    default: return {};
    }
}

}  // namespace selDocOrigemTela

using namespace selDocOrigemTela;

// A null Item is what makes the dialog work by document: the rows then go into Lista, otherwise
// into Item. Both belong to the caller and have to outlive the dialog. The two business objects
// are created before inicializaTela, which already asks them for texts and settings.
TfrmSelDocumentoOrigem::TfrmSelDocumentoOrigem(const TAbertura& Abertura, TItem* Item, TColPedidoidevolucao* Lista)
    : TDialogoTeclas(TDialogoTeclas::Enter, nullptr), abertura_(Abertura), item_(Item), lista_(Lista),
      porDocumento_(Item == nullptr), somenteConsulta_(Abertura.Consulta)
{
    TSelecaoDocumentoOrigemBO::TConfiguracao s;
    s.PorDocumento = porDocumento_;
    s.DevolucaoVenda = Abertura.DevolucaoVenda;
    s.DevolucaoCompra = Abertura.DevolucaoCompra;
    // From a header text such as "5202/6202" this takes "5202".
    s.CFOP1 = Abertura.CFOPCabec.mid(0, 4).trimmed();
    TPesquisaDocumentoOrigemBO::TConfiguracao p;
    p.PorDocumento = porDocumento_;
    p.DevolucaoVenda = Abertura.DevolucaoVenda;
    p.DevolucaoCompra = Abertura.DevolucaoCompra;
    p.SimplesNacional = Abertura.CRTSimplesNacional;
    p.AtualizaEstoque = Abertura.AtualizaEstoque;
    p.ProntaEntrega = Abertura.ProntaEntrega;
    p.CodEmpresa = Abertura.CodEmpresa;
    p.CFOPCabec = Abertura.CFOPCabec;
    p.CFOPCabec2 = Abertura.CFOPCabec2;
    p.TipoDocItensNota = Abertura.TipoDocumentoOrigem;
    if (Item) {
        // An item with no sale attached has no header to read; customer, operation and return
        // order then stay empty.
        const TPedidoc* cab = Item->GetVenda() ? Item->GetVenda()->vCabecalho.get() : nullptr;
        p.CodCliente = cab ? cab->GetCodcliente() : QString();
        p.CodOper = cab ? cab->GetCodoper() : QString();
        p.TipoPedidoDevolucao = cab ? cab->GetTipopedido() : QString();
        p.CodPedidoDevolucao = cab ? cab->GetCodpedido() : QString();
        if (const TProduto* produto = Item->GetProduto().get()) {
            p.CodProd = produto->GetCodprod();
            p.DescricaoProduto = produto->GetDescricao();
            p.TipoEstoqueProduto = produto->GetTipoEstoque();
        }
        p.CodGrade = Abertura.CodGrade;
        p.Unidade = Item->GetUnidade();
        p.Quantidade = Item->GetQuantidade();
        if (p.DevolucaoVenda && Item->GetVenda())
            p.ClienteEhFilial = TDevolucaoVendaBO::getInstancia()->ClienteDevolucaoEhFilial(Item->GetVenda());
        s.QuantidadeItem = p.Quantidade;
        s.CodGrade = Abertura.CodGrade;
        s.CodEmpresa = cab ? cab->GetCodempresa() : QString();
        s.CodProd = p.CodProd;
        s.TextoProduto = p.CodProd + u" - "_s + p.DescricaoProduto;
        // The product is asked about a quantity with decimals, so the answer tells whether it may
        // be returned in fractions.
        s.PermiteFracionado = TProdutoBO::getInstancia()->VerificaProdutoFracionado(p.CodProd, 0.123);
    } else {
        p.CodCliente = Abertura.CodCliente.trimmed();
    }
    selecao_ = std::make_unique<TSelecaoDocumentoOrigemBO>(TConexao::getInstancia()->GetConexao(), s);
    pesquisa_ = std::make_unique<TPesquisaDocumentoOrigemBO>(p);
    TParametrosBO* parametros = TParametrosBO::getInstancia(TConexao::getInstancia()->GetConexao());
    // When a parameter record is not available, the number of decimals keeps the value it already
    // had. Quantities take theirs from one record and prices from the other, and the two may
    // differ.
    if (const auto paratlm = parametros->RetornaParatlm())
        casasQtd_ = paratlm->GetDecimaisqtdedignf();
    if (const auto parafat = parametros->RetornaParafat())
        casasPreco_ = parafat->GetDecimaisprecodignf();
    montaTela();
    inicializaTela();
}

TfrmSelDocumentoOrigem::~TfrmSelDocumentoOrigem() = default;

std::unique_ptr<TfrmSelDocumentoOrigem> TfrmSelDocumentoOrigem::CreatePorItem(TItem& Item, const TAbertura& Abertura)
{
    return std::unique_ptr<TfrmSelDocumentoOrigem>(new TfrmSelDocumentoOrigem(Abertura, &Item, nullptr));
}

std::unique_ptr<TfrmSelDocumentoOrigem> TfrmSelDocumentoOrigem::CreatePorDocumento(TColPedidoidevolucao& Lista,
                                                                                   const TAbertura& Abertura)
{
    // A grade belongs to a single item, so by document it is dropped, on a copy that leaves the
    // caller's opening data unchanged.
    TAbertura a = Abertura;
    a.CodGrade.clear();
    return std::unique_ptr<TfrmSelDocumentoOrigem>(new TfrmSelDocumentoOrigem(a, nullptr, &Lista));
}

bool TfrmSelDocumentoOrigem::Executar(const TAbertura& Abertura, TItem* Item, TColPedidoidevolucao& Linhas)
{
    // Linhas is used only when Item is null; by item the rows are written into the item itself.
    // The answer is true only after an accept, which BtOkClick gives once the rows are
    // transferred.
    const std::unique_ptr<TfrmSelDocumentoOrigem> tela =
        Item ? CreatePorItem(*Item, Abertura) : CreatePorDocumento(Linhas, Abertura);
    return dialogoModal::executar(*tela) == QDialog::Accepted;
}

// --- Layout ------------------------------------------------------------------

void TfrmSelDocumentoOrigem::montaTela()
{
    setObjectName(u"frmSelDocumentoOrigem"_s);
    setWindowTitle(u"Seleção de Documentos de Origem"_s);
    resize(980, 640);
    auto* layout = new QVBoxLayout(this);

    pnlProduto = new QWidget(this);
    pnlProduto->setObjectName(u"pnlProduto"_s);
    auto* produto = new QHBoxLayout(pnlProduto);
    lblProduto = new QLabel(pnlProduto);
    lblProduto->setObjectName(u"lblProduto"_s);
    lblQuantidade = new QLabel(pnlProduto);
    lblQuantidade->setObjectName(u"lblQuantidade"_s);
    lblGrade = new QLabel(pnlProduto);
    lblGrade->setObjectName(u"lblGrade"_s);
    produto->addWidget(new QLabel(u"Produto"_s, pnlProduto));
    produto->addWidget(lblProduto, 2);
    produto->addWidget(new QLabel(u"Quantidade"_s, pnlProduto));
    produto->addWidget(lblQuantidade);
    produto->addWidget(new QLabel(u"Grade"_s, pnlProduto));
    produto->addWidget(lblGrade, 1);
    layout->addWidget(pnlProduto);

    auto* filtros = new QHBoxLayout;
    auto* grpDocumento = new QGroupBox(u"Documento de origem"_s, this);
    auto* doc = new QGridLayout(grpDocumento);
    cbTipoDoctoOrigem = new QComboBox(grpDocumento);
    cbTipoDoctoOrigem->setObjectName(u"cbTipoDoctoOrigem"_s);
    edtDocumento = new QLineEdit(grpDocumento);
    edtDocumento->setObjectName(u"edtDocumento"_s);
    // The pattern accepts digits only and also the empty text, so the field can still be cleared.
    edtDocumento->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtDocumento));
    lblSerie = new QLabel(grpDocumento);
    lblSerie->setObjectName(u"lblSerie"_s);
    edtSerie = new QLineEdit(grpDocumento);
    edtSerie->setObjectName(u"edtSerie"_s);
    btnSelecionar = botaoSelOrigem(grpDocumento, u"btnSelecionar"_s, u"Localizar"_s);
    spInstrucao = new QToolButton(grpDocumento);
    spInstrucao->setObjectName(u"spInstrucao"_s);
    spInstrucao->setText(u"?"_s);
    spInstrucao->setToolTip(u"O conteúdo deste campo se localiza no final do cupom com a descrição 'ECF'."_s);
    doc->addWidget(cbTipoDoctoOrigem, 0, 0, 1, 3);
    doc->addWidget(spInstrucao, 0, 3);
    doc->addWidget(edtDocumento, 1, 0);
    doc->addWidget(lblSerie, 1, 1);
    doc->addWidget(edtSerie, 1, 2);
    doc->addWidget(btnSelecionar, 1, 3);
    filtros->addWidget(grpDocumento);
    filtros->addWidget(new QLabel(u"OU"_s, this));
    auto* grpPeriodo = new QGroupBox(u"Pesquisar documentos"_s, this);
    auto* periodo = new QGridLayout(grpPeriodo);
    edtDataIni = new QLineEdit(grpPeriodo);
    edtDataIni->setObjectName(u"edtDataIni"_s);
    edtDataFim = new QLineEdit(grpPeriodo);
    edtDataFim->setObjectName(u"edtDataFim"_s);
    // The positions carry meaning: btnLocalizarClick sends date type 1 for position 1, "Entrada",
    // and 0 for anything else.
    rdgFiltroData = new TRadioGroup(u"Filtrar por data de"_s, {u"Emissão"_s, u"Entrada"_s}, 2, grpPeriodo);
    rdgFiltroData->setObjectName(u"rdgFiltroData"_s);
    rdgFiltroData->SetItemIndex(0);
    btnLocalizar = botaoSelOrigem(grpPeriodo, u"btnLocalizar"_s, u"Localizar"_s);
    periodo->addWidget(new QLabel(u"Data inicial"_s, grpPeriodo), 0, 0);
    periodo->addWidget(edtDataIni, 0, 1);
    periodo->addWidget(new QLabel(u"Data final"_s, grpPeriodo), 0, 2);
    periodo->addWidget(edtDataFim, 0, 3);
    periodo->addWidget(rdgFiltroData, 1, 0, 1, 3);
    periodo->addWidget(btnLocalizar, 1, 3);
    filtros->addWidget(grpPeriodo);
    lblOu2 = new QLabel(u"OU"_s, this);
    lblOu2->setObjectName(u"lblOu2"_s);
    filtros->addWidget(lblOu2);
    // Position 0 is the series and 1 the lot, the values TipoControleSerieLote expects as the
    // choice made; the options cannot be reordered alone.
    rdgPesqSerieLote = new TRadioGroup(QString(), {u"Série"_s, u"Lote"_s}, 1, this);
    rdgPesqSerieLote->setObjectName(u"rdgPesqSerieLote"_s);
    filtros->addWidget(rdgPesqSerieLote);
    grpSerieLote = new QGroupBox(u"Pesquisar documentos por Série/Lote"_s, this);
    grpSerieLote->setObjectName(u"grpSerieLote"_s);
    auto* serieLote = new QGridLayout(grpSerieLote);
    dbGridSerieLotes = new QTableWidget(0, 1, grpSerieLote);
    dbGridSerieLotes->setObjectName(u"dbGridSerieLotes"_s);
    dbGridSerieLotes->setHorizontalHeaderLabels({u"Séries"_s});
    dbGridSerieLotes->verticalHeader()->setVisible(false);
    dbGridSerieLotes->horizontalHeader()->setStretchLastSection(true);
    dbGridSerieLotes->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    lblInstrucaoSerieLote = new QLabel(u"Insert : Inclusão\r\n\r\nCTRL+ Delete: Exclusão"_s, grpSerieLote);
    lblInstrucaoSerieLote->setObjectName(u"lblInstrucaoSerieLote"_s);
    btnLocalizaSerieLotes = botaoSelOrigem(grpSerieLote, u"btnLocalizaSerieLotes"_s, u"Localizar"_s);
    serieLote->addWidget(dbGridSerieLotes, 0, 0, 2, 1);
    serieLote->addWidget(lblInstrucaoSerieLote, 0, 1);
    serieLote->addWidget(btnLocalizaSerieLotes, 1, 1);
    filtros->addWidget(grpSerieLote);
    layout->addLayout(filtros);

    // The order in which the pages are added gives their index: 0 for the by-item page and 1 for
    // the by-document page, as inicializaTela and btnLimparClick use them.
    pgResultado = new QStackedWidget(this);
    pgResultado->setObjectName(u"pgResultado"_s);
    auto* paginaProduto = new QWidget(pgResultado);
    paginaProduto->setObjectName(u"tsProduto"_s);
    auto* lp = new QVBoxLayout(paginaProduto);
    dbGridPesquisa = gradeOrigem(paginaProduto, u"dbGridPesquisa"_s,
                                 {u"Sel."_s, u"Tipo docto. origem"_s, u"Data"_s, u"Data Emissão"_s, u"Tipo"_s,
                                  u"Série"_s, u"Documento"_s, u"Serial"_s, u"Preço de Venda"_s, u"CST ICMS"_s,
                                  u"CSOSN"_s, u"Alíq. ICMS"_s, u"% Base ICMS"_s, u"Saldo"_s, u"Qtd. a devolver"_s});
    lp->addWidget(dbGridPesquisa);
    auto* lpb = new QHBoxLayout;
    chkMarcarTodosI = new QCheckBox(u"Marcar todos"_s, paginaProduto);
    chkMarcarTodosI->setObjectName(u"chkMarcarTodosI"_s);
    btnDevolverTodoSaldoDoc = botaoSelOrigem(paginaProduto, u"btnDevolverTodoSaldoDoc"_s, u"Devolver todo o saldo"_s);
    btnDevolverTodoSaldoDoc->setToolTip(u"Devolver todo o saldo."_s);
    lpb->addWidget(chkMarcarTodosI);
    lpb->addStretch();
    lpb->addWidget(btnDevolverTodoSaldoDoc);
    lp->addLayout(lpb);
    pgResultado->addWidget(paginaProduto);

    auto* paginaResultado = new QWidget(pgResultado);
    paginaResultado->setObjectName(u"tsResultado"_s);
    auto* lr = new QVBoxLayout(paginaResultado);
    dbgDoctoOrigem = gradeOrigem(paginaResultado, u"dbgDoctoOrigem"_s,
                                 {u"Tipo docto. origem"_s, u"Data"_s, u"Data Emissão"_s, u"Documento"_s, u"Série"_s});
    dbgDoctoOrigem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDoctoOrigem->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItensOrigem = gradeOrigem(paginaResultado, u"dbgItensOrigem"_s,
                                 {u"Sel."_s, u"Tipo docto. origem"_s, u"Data"_s, u"Data Emissão"_s, u"Tipo"_s,
                                  u"Documento"_s, u"Cód."_s, u"Produto"_s, u"Tipo"_s, u"Série | Lote | Grade"_s,
                                  u"Preço"_s, u"CST"_s, u"CFOP"_s, u"CSOSN"_s, u"Qtd. a devolver"_s});
    // mostraLinha fills these columns too, but they repeat what the document grid beside already
    // shows for the chosen document, so they stay hidden.
    for (int c = ciTipoDoc; c <= ciDocumento; ++c)
        dbgItensOrigem->setColumnHidden(c, true);
    dbgDetalhesItem = gradeOrigem(paginaResultado, u"dbgDetalhesItem"_s,
                                  {u"Saldo"_s, u"Alíq. ICMS"_s, u"% Base ICMS"_s, u"Alíq. IPI"_s, u"Valor IPI"_s,
                                   u"CST IPI"_s, u"% Base IPI"_s, u"Alíq. PIS"_s, u"Valor PIS"_s, u"CST PIS"_s,
                                   u"% Base PIS"_s, u"Alíq. COFINS"_s, u"Valor COFINS"_s, u"CST COFINS"_s,
                                   u"% Base COFINS"_s, u"Alíq. ST"_s, u"Base ST"_s, u"% MVA ST"_s, u"Valor ST"_s});
    dbgDetalhesItem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* lrGrades = new QHBoxLayout;
    lrGrades->addWidget(dbgDoctoOrigem, 1);
    lrGrades->addWidget(dbgItensOrigem, 2);
    lr->addLayout(lrGrades, 2);
    lr->addWidget(dbgDetalhesItem, 1);
    auto* lrb = new QHBoxLayout;
    chkMarcarTodosD = new QCheckBox(u"Marcar todos"_s, paginaResultado);
    chkMarcarTodosD->setObjectName(u"chkMarcarTodosD"_s);
    lblObsImpostos = new QLabel(u"O valor exibido dos impostos refere-se ao total do item."_s, paginaResultado);
    lblObsImpostos->setObjectName(u"lblObsImpostos"_s);
    btnDevolverTodoSaldoItens = botaoSelOrigem(paginaResultado, u"btnDevolverTodoSaldoItens"_s, u"Devolver todo o saldo"_s);
    btnDevolverTodoSaldoItens->setToolTip(u"Devolver todo o saldo."_s);
    lrb->addWidget(chkMarcarTodosD);
    lrb->addWidget(lblObsImpostos);
    lrb->addStretch();
    lrb->addWidget(btnDevolverTodoSaldoItens);
    lr->addLayout(lrb);
    pgResultado->addWidget(paginaResultado);
    layout->addWidget(pgResultado, 3);

    btSelecionaItensGrid = botaoSelOrigem(this, u"btSelecionaItensGrid"_s, u"Selecionar"_s);
    btSelecionaItensGrid->setToolTip(
        u"Marque os documentos de origem a direita e clique aqui para selecioná-los."_s);
    layout->addWidget(btSelecionaItensGrid, 0, Qt::AlignLeft);

    pgSelecao = new QStackedWidget(this);
    pgSelecao->setObjectName(u"pgSelecao"_s);
    // Both selection grids are built from one title list, so the same column constants serve
    // either. Which columns show is decided later, by kind of return and mode.
    const QStringList titulosSelecao = {u"Tipo docto. origem"_s, u"Data"_s,   u"Série"_s,         u"Documento"_s,
                                        u"Série | Lote | Grade"_s, u"Quantidade"_s, u"Valor Unit."_s, u"CST"_s,
                                        u"CSOSN"_s, u"Alíq. ICMS"_s, u"% Base ICMS"_s, u"CFOP"_s, u"Cód."_s,
                                        u"Produto"_s};
    dbVendaItensSelecionados = gradeOrigem(pgSelecao, u"dbVendaItensSelecionados"_s, titulosSelecao);
    dbCompraItensSelecionados = gradeOrigem(pgSelecao, u"dbCompraItensSelecionados"_s, titulosSelecao);
    for (QTableWidget* g : {dbVendaItensSelecionados, dbCompraItensSelecionados}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        pgSelecao->addWidget(g);
    }
    layout->addWidget(pgSelecao, 2);

    auto* botoes = new QHBoxLayout;
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar2 = new QLabel(this);
    StatusBar2->setObjectName(u"StatusBar2"_s);
    botoes->addWidget(StatusBar);
    botoes->addWidget(StatusBar2, 1);
    btnOrigemNaoIndetificada = botaoSelOrigem(this, u"btnOrigemNaoIndetificada"_s, u"Origem não &identificada"_s);
    BtOk = botaoSelOrigem(this, u"BtOk"_s, u"&OK"_s);
    btnLimpar = botaoSelOrigem(this, u"btnLimpar"_s, u"&Limpar"_s);
    BtSair = botaoSelOrigem(this, u"BtSair"_s, u"&Sair"_s);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a field
    // could press one. Here Enter confirms typing and moves through the fields.
    for (QPushButton* b : {btnOrigemNaoIndetificada, BtOk, btnLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    for (QTableWidget* g : {dbGridPesquisa, dbgItensOrigem, dbgDoctoOrigem, dbVendaItensSelecionados,
                            dbCompraItensSelecionados, dbGridSerieLotes})
        g->installEventFilter(this);
    for (QPushButton* b : {btnSelecionar, btnLocalizar, btSelecionaItensGrid, btnDevolverTodoSaldoDoc,
                           btnDevolverTodoSaldoItens, btnLocalizaSerieLotes})
        b->setAutoDefault(false);
    // The combo is watched for losing the focus, when the chosen kind is validated, and the two
    // dates for Enter. The grids above are watched for their own keys; all of it arrives in
    // eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{cbTipoDoctoOrigem, edtDataIni, edtDataFim})
        w->installEventFilter(this);
    connect(btnLocalizaSerieLotes, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::btnLocalizaSerieLotesClick);
    connect(rdgPesqSerieLote, &TRadioGroup::escolhaMudou, this, &TfrmSelDocumentoOrigem::rdgPesqSerieLoteClick);
    connect(dbGridSerieLotes, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        QTableWidgetItem* c = dbGridSerieLotes->item(Linha, Coluna);
        // A code longer than the limit set by configuraSerieLote is cut on the right: with a limit
        // of 20, a text of 23 characters keeps its first 20. The blocker stops setText from firing
        // cellChanged again from inside this handler.
        if (c && c->text().size() > tamanhoSerieLote_) {
            const QSignalBlocker bloqueio(dbGridSerieLotes);
            c->setText(c->text().left(tamanhoSerieLote_));
        }
    });
    connect(btnLocalizar, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::btnLocalizarClick);
    connect(btnSelecionar, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::btnSelecionarClick);
    connect(btSelecionaItensGrid, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::btSelecionaItensGridClick);
    connect(btnOrigemNaoIndetificada, &QPushButton::clicked, this,
            &TfrmSelDocumentoOrigem::btnOrigemNaoIndetificadaClick);
    connect(BtOk, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::BtOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::btnLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbTipoDoctoOrigem, &QComboBox::currentIndexChanged, this, &TfrmSelDocumentoOrigem::cbTipoDoctoOrigemChange);
    // editingFinished comes on Enter and on loss of focus, so the number is completed however the
    // clerk leaves the field.
    connect(edtDocumento, &QLineEdit::editingFinished, this, &TfrmSelDocumentoOrigem::completaNumero);
    TFuncoesTela::ManterMaiusculas(edtSerie);
    connect(spInstrucao, &QToolButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(
            u"Ao informar o tipo ('N°. da Nota fiscal de entrada via doc. próprio')\r o sistema vai considerar "
            "apenas as notas fiscais que foram emitidas utilizando\r o tipo de operação de 'Entrada via Doc. "
            "Próprio'.\r\rExemplo: Notas fiscais de Produtores Rurais, do qual é emitida uma Nota fiscal\r do tipo "
            "0 - Entrada para registrar a entrada das mercadorias no estoque."_s);
    });
    // clicked reports only what the clerk does. A setChecked during a repaint does not emit it, so
    // refreshing the box cannot mark or unmark rows.
    connect(chkMarcarTodosI, &QCheckBox::clicked, this, [this](bool Marcar) { marcarTodos(Marcar); });
    connect(chkMarcarTodosD, &QCheckBox::clicked, this, [this](bool Marcar) { marcarTodos(Marcar); });
    connect(btnDevolverTodoSaldoDoc, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::devolverTodoSaldo);
    connect(btnDevolverTodoSaldoItens, &QPushButton::clicked, this, &TfrmSelDocumentoOrigem::devolverTodoSaldo);
    // Moving to another document lists its items. mostraResultado blocks this signal while it
    // fills the document grid and calls mostraItensDocumento itself afterwards.
    connect(dbgDoctoOrigem, &QTableWidget::currentCellChanged, this, [this] { mostraItensDocumento(); });
    connect(dbgItensOrigem, &QTableWidget::currentCellChanged, this, [this] { mostraDetalhes(); });
    // A column title orders its grid's rows.
    for (QTableWidget* g : {dbGridPesquisa, dbgItensOrigem, dbVendaItensSelecionados, dbCompraItensSelecionados})
        g->horizontalHeader()->setSectionsClickable(true);
    connect(dbGridPesquisa->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        if (const TChave chave = chavePesquisa(Coluna)) {
            // Ordering changes the positions of the result rows, and the indexes stored in the
            // cells become stale until the repaint that follows.
            pesquisa_->OrdenaResultado(chave);
            mostraResultado();
        }
    });
    connect(dbgItensOrigem->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        if (const TChave chave = chaveItens(Coluna)) {
            // The items of all documents live in one result list, so the order chosen here also
            // applies to the other documents when they are shown.
            pesquisa_->OrdenaResultado(chave);
            mostraItensDocumento();
        }
    });
    for (QTableWidget* g : {dbVendaItensSelecionados, dbCompraItensSelecionados})
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
            if (const TChave chave = chaveSelecao(Coluna)) {
                selecao_->OrdenaSelecionados(chave);
                mostraSelecao();
            }
        });
    // The delegate covers only the by-item quantity, where Enter can be refused and the typing
    // continued. In the by-document grid the quantity is written to the cell and handled by
    // celulaAlterada.
    dbGridPesquisa->setItemDelegateForColumn(
        cpQtd, new TEnterQuantidadeSelOrigem([this](const QString& Texto) { return quantidadeComEnter(Texto); },
                                             [this] {
                                                 const int linha = dbGridPesquisa->currentRow();
                                                 const int i = linhaResultado(dbGridPesquisa, linha);
                                                 if (i >= 0)
                                                     mostraLinhaEditada(dbGridPesquisa, linha, i);
                                             },
                                             dbGridPesquisa));
    for (QTableWidget* g : {dbGridPesquisa, dbgItensOrigem}) {
        connect(g, &QTableWidget::cellChanged, this, [this, g](int Linha, int Coluna) { celulaAlterada(g, Linha, Coluna); });
        // The check box does not react to clicks by itself (see mostraLinha); a double click on
        // the first column toggles the mark through the search object.
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int, int Coluna) {
            if (Coluna == 0)
                alternaMarca(g);
        });
    }
}

void TfrmSelDocumentoOrigem::inicializaTela()
{
    const QDate hoje = relogio::hoje();
    // The default period is today and the thirty days before it: opened on 31/03 it starts on
    // 01/03. btnLimparClick restores the same period.
    edtDataIni->setText(formatoBR::data(hoje.addDays(-30)));
    edtDataFim->setText(formatoBR::data(hoje));
    const bool compra = abertura_.DevolucaoCompra;
    spInstrucao->setVisible(compra);
    pgSelecao->setCurrentWidget(compra ? dbCompraItensSelecionados : dbVendaItensSelecionados);
    if (compra && !abertura_.CRTSimplesNacional) {
        dbCompraItensSelecionados->setColumnHidden(csCsosn, true);
        dbGridPesquisa->setColumnHidden(cpCsosn, true);
        dbgItensOrigem->setColumnHidden(ciCsosn, true);
    }
    // By item the panel at the top already names the single product, so code, product, series and
    // CFOP are shown only by document.
    for (int c : {csCod, csProduto, csTipo, csCfop})
        dbCompraItensSelecionados->setColumnHidden(c, !porDocumento_);
    // The value passed is true whenever this line is reached. The CSOSN column of the purchase
    // selection therefore stays visible only by document and with CRTSimplesNacional on.
    if (!abertura_.CRTSimplesNacional || !porDocumento_)
        dbCompraItensSelecionados->setColumnHidden(csCsosn, !porDocumento_ || !abertura_.CRTSimplesNacional);
    if (porDocumento_) {
        pnlProduto->setVisible(false);
        pgResultado->setCurrentIndex(1);
        rdgPesqSerieLote->setVisible(true);
        lblObsImpostos->setVisible(true);
    } else {
        rdgPesqSerieLote->setVisible(false);
        lblObsImpostos->setVisible(false);
        pgResultado->setCurrentIndex(0);
        const TPesquisaDocumentoOrigemBO::TConfiguracao& c = pesquisa_->Configuracao();
        lblProduto->setText(c.CodProd + u" - "_s + c.DescricaoProduto);
        lblQuantidade->setText(formatoBR::numero(c.Quantidade, casasQtd_));
        QString descricao;
        TProdutoBO::getInstancia()->RetornaDescricaoGrade(static_cast<uint8_t>(c.TipoEstoqueProduto), c.CodGrade,
                                                          descricao);
        lblGrade->setText(c.CodGrade + u" - "_s + descricao);
        // Rows the item already holds become the starting selection, so the clerk can reopen and
        // change them. By document nothing is loaded here.
        selecao_->CarregaSelecionados(*item_);
    }
    configuraSerieLote();
    {
        // Qt selects the first entry when items enter an empty combo. The blocker keeps the change
        // handler from running for that, and the call below runs it once with nothing chosen.
        const QSignalBlocker bloqueio(cbTipoDoctoOrigem);
        cbTipoDoctoOrigem->addItems(pesquisa_->EntradasTipo());
        cbTipoDoctoOrigem->setCurrentIndex(-1);
    }
    cbTipoDoctoOrigemChange();
    if (compra) {
        dbGridPesquisa->horizontalHeaderItem(cpPreco)->setText(u"Valor Unit."_s);
        dbGridPesquisa->horizontalHeaderItem(cpData)->setText(u"Data Entrada"_s);
        dbgDoctoOrigem->horizontalHeaderItem(1)->setText(u"Data Entrada"_s);
        dbGridPesquisa->setColumnHidden(cpTipoEstoque, true);
        StatusBar->setText(porDocumento_ ? u"Devolução de Compra por documento"_s : u"Devolução de Compra por item"_s);
        btnOrigemNaoIndetificada->setVisible(false);
    } else {
        dbGridPesquisa->horizontalHeaderItem(cpPreco)->setText(u"Valor Unit."_s);
        dbGridPesquisa->setColumnHidden(cpDataEmissao, true);
        dbgDoctoOrigem->setColumnHidden(2, true);
        StatusBar->setText(porDocumento_ ? u"Devolução de Venda por documento"_s : u"Devolução de Venda por item"_s);
        // By document a sale return offers no unidentified origin.
        btnOrigemNaoIndetificada->setVisible(!porDocumento_);
    }
    // The order of these last steps counts. configuraSerieLote shows widgets and columns that this
    // call may take back, and modoConsulta has to come after both so that the columns it hides
    // stay hidden.
    ocultaSemSerieLote();
    if (somenteConsulta_)
        modoConsulta();
    mostraSelecao();
}

// A sale return by document into an empty list offers neither the
// unidentified origin nor the series/lot search.
void TfrmSelDocumentoOrigem::ocultaSemSerieLote()
{
    // This method only hides. Whatever shows the series/lot widgets again has to be followed by
    // another call to it, as rdgPesqSerieLoteClick and btnLimparClick do. A null list counts as an
    // empty one.
    if (!porDocumento_ || !abertura_.DevolucaoVenda || (lista_ && lista_->Count() > 0))
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{btnOrigemNaoIndetificada, lblOu2, grpSerieLote, rdgPesqSerieLote})
        w->setVisible(false);
}

void TfrmSelDocumentoOrigem::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    ocultaSemSerieLote();
}

void TfrmSelDocumentoOrigem::configuraSerieLote()
{
    // Everything is hidden first and shown again only where a series or lot search applies, so the
    // same method serves the opening and each change of the choice.
    grpSerieLote->setVisible(false);
    lblOu2->setVisible(false);
    dbVendaItensSelecionados->setColumnHidden(csCodEstoque, true);
    dbGridPesquisa->setColumnHidden(cpSerial, true);
    const int escolha = porDocumento_ ? rdgPesqSerieLote->ItemIndex() : -1;
    const int tipo = pesquisa_->TipoControleSerieLote(escolha);
    // By document the group stays hidden until the clerk chooses between series and lot.
    if (porDocumento_ && escolha < 0)
        return;
    // By item the kinds above the serial one, common and grade, have no codes to search by.
    if (!porDocumento_ && tipo > TProduto::EstoqueSerie)
        return;
    grpSerieLote->setVisible(true);
    lblOu2->setVisible(true);
    const QString titulo = tipo == TProduto::EstoqueSerie ? u"Séries"_s : u"Lotes"_s;
    dbGridSerieLotes->horizontalHeaderItem(0)->setText(titulo);
    grpSerieLote->setTitle(u"Pesquisar documentos por "_s + titulo);
    dbVendaItensSelecionados->setColumnHidden(csCodEstoque, false);
    dbGridPesquisa->setColumnHidden(cpSerial, false);
    const QString palavra = tipo == TProduto::EstoqueLote    ? u"Lote"_s
                            : tipo == TProduto::EstoqueSerie ? u"Série"_s
                                                             : u"Grade"_s;
    // By document the rows may come from products of different stock kinds, so the title names the
    // three; by item the kind is known.
    const QString colunaEstoque = porDocumento_ ? u"Série | Lote | Grade"_s : palavra;
    for (QTableWidget* g : {dbVendaItensSelecionados, dbCompraItensSelecionados})
        g->horizontalHeaderItem(csCodEstoque)->setText(colunaEstoque);
    if (!porDocumento_) {
        dbVendaItensSelecionados->setColumnHidden(csCst, false);
        dbGridPesquisa->horizontalHeaderItem(cpSerial)->setText(palavra);
        dbGridPesquisa->setColumnHidden(cpSaldo, false);
        dbGridPesquisa->setColumnHidden(cpQtd, false);
    }
    // Codes already typed are dropped, because the kind they were typed for and their maximum
    // length may both change here.
    dbGridSerieLotes->setRowCount(0);
    tamanhoSerieLote_ = pesquisa_->TamanhoSerieLote(tipo);
    grpSerieLote->setEnabled(!somenteConsulta_);
    // The search numbers the kinds differently from the stock control: a lot is 0 there and 2
    // here, while a serial number is 1 in both.
    tipoSerieLote_ = tipo == TProduto::EstoqueLote ? 2 : 1;
}

void TfrmSelDocumentoOrigem::rdgPesqSerieLoteClick()
{
    configuraSerieLote();
    ocultaSemSerieLote();
}

void TfrmSelDocumentoOrigem::incluiSerieLote()
{
    if (somenteConsulta_)
        return;
    // By item no more codes than the item's quantity.
    if (!porDocumento_ && dbGridSerieLotes->rowCount() >= pesquisa_->Configuracao().Quantidade)
        return;
    // With an item quantity of 2.5 a third row still gets here, since 2 is below 2.5, and a fourth
    // does not.
    const int linha = dbGridSerieLotes->rowCount();
    dbGridSerieLotes->insertRow(linha);
    dbGridSerieLotes->setItem(linha, 0, new QTableWidgetItem);
    dbGridSerieLotes->setCurrentCell(linha, 0);
}

void TfrmSelDocumentoOrigem::excluiSerieLote()
{
    const int linha = dbGridSerieLotes->currentRow();
    if (somenteConsulta_ || linha < 0)
        return;
    if (TMessageUtil::Perguntar(u"Deseja excluir o registro?"_s))
        dbGridSerieLotes->removeRow(linha);
}

void TfrmSelDocumentoOrigem::btnLocalizaSerieLotesClick()
{
    QStringList codigos;
    // Rows are collected as they stand, blank ones included; judging whether a code was typed at
    // all is left to PesquisaSerieLote.
    for (int i = 0; i < dbGridSerieLotes->rowCount(); ++i)
        if (const QTableWidgetItem* c = dbGridSerieLotes->item(i, 0))
            codigos << c->text();
    const auto r = pesquisa_->PesquisaSerieLote(codigos, tipoSerieLote_, *selecao_);
    // With no code typed, or after a refusal, neither branch runs and the codes stay in the grid
    // for the clerk to correct. When nothing is found they are cleared and the focus goes to the
    // document kind, to try another search.
    if (r == TPesquisaDocumentoOrigemBO::slEncontrado) {
        mostraResultado();
        if (porDocumento_ && dbgDoctoOrigem->rowCount() > 0)
            dbgDoctoOrigem->setFocus();
    } else if (r == TPesquisaDocumentoOrigemBO::slNadaEncontrado) {
        mostraResultado();
        dbGridSerieLotes->setRowCount(0);
        cbTipoDoctoOrigem->setFocus();
    }
}

void TfrmSelDocumentoOrigem::modoConsulta()
{
    // BtSair is left out, so the window can still be closed. The selection grids also stay enabled
    // for browsing; excluiSelecionado refuses to delete in this mode.
    for (QWidget* w : std::initializer_list<QWidget*>{edtDocumento, edtSerie, spInstrucao, btnSelecionar, btnLocalizar,
                                                      edtDataIni, edtDataFim, BtOk, btnOrigemNaoIndetificada,
                                                      cbTipoDoctoOrigem, btSelecionaItensGrid, btnLimpar,
                                                      dbGridPesquisa, btnLocalizaSerieLotes, dbGridSerieLotes})
        w->setEnabled(false);
    for (int c : {csCst, csCfop, csCsosn, csAliq, csBase})
        dbVendaItensSelecionados->setColumnHidden(c, true);
    dbCompraItensSelecionados->setColumnHidden(csCsosn, true);
    dbCompraItensSelecionados->setColumnHidden(csQtd, true);
}

QTableWidget* TfrmSelDocumentoOrigem::gradeSelecao() const
{
    // The same test chooses the page in inicializaTela, so rows are written to the grid on show.
    return abertura_.DevolucaoCompra ? dbCompraItensSelecionados : dbVendaItensSelecionados;
}

QString TfrmSelDocumentoOrigem::mascaraQuantidade(double Valor) const { return formatoBR::numero(Valor, casasQtd_); }

QString TfrmSelDocumentoOrigem::mascaraPreco(double Valor) const { return formatoBR::numero(Valor, casasPreco_); }

// --- Showing the rows ---------------------------------------------------------

int TfrmSelDocumentoOrigem::linhaResultado(QTableWidget* Grade, int Linha) const
{
    // Turns a grid row into an index of Resultado(), using the number mostraLinha stored in column
    // 0. The two differ by document, where the grid lists only one document: its row 0 may be
    // result row 7. No current row, or a row not filled yet, gives -1.
    if (Linha < 0)
        return -1;
    const QTableWidgetItem* c = Grade->item(Linha, 0);
    return c ? c->data(Qt::UserRole).toInt() : -1;
}

QList<int> TfrmSelDocumentoOrigem::linhasVisiveis() const
{
    // By item these are all the result rows, by document only those of the current document.
    // Marking all and returning the whole balance therefore stay within the document being looked
    // at.
    if (!porDocumento_) {
        QList<int> todas;
        for (int i = 0; i < pesquisa_->Resultado().size(); ++i)
            todas << i;
        return todas;
    }
    return pesquisa_->ItensDoDocumento(dbgDoctoOrigem->currentRow());
}

// Fills one grid row from the result row Indice. Each setItem would fire cellChanged and be taken
// as typing, so the callers hold a signal blocker on the grid around this call.
void TfrmSelDocumentoOrigem::mostraLinha(QTableWidget* Grade, int Linha, int Indice)
{
    const TLinhaOrigemDevolucao& l = pesquisa_->Resultado()[Indice];
    const bool item = Grade == dbGridPesquisa;
    const bool editavel = !somenteConsulta_;
    QStringList textos;
    if (item)
        textos = {QString(), l.TipoDocOrigem, dataSelOrigem(l.Data), dataSelOrigem(l.DataEmissao), l.TipoEstoque, l.Tipo,
                  l.Documento, l.CodEstoque, mascaraPreco(l.PrecoVenda), l.CSTICMS, l.CSOSN,
                  formatoBR::numero(l.AliqICMS, 2), formatoBR::numero(l.PercBaseICMS, 2), mascaraQuantidade(l.Saldo),
                  mascaraQuantidade(l.QtdDevolvida)};
    else
        textos = {QString(), l.TipoDocOrigem, dataSelOrigem(l.Data), dataSelOrigem(l.DataEmissao), l.Tipo, l.Documento,
                  l.CodProd, l.Produto, l.TipoEstoque, l.CodEstoque, mascaraPreco(l.PrecoVenda), l.CSTICMS, l.CFOP,
                  l.CSOSN, mascaraQuantidade(l.QtdDevolvida)};
    for (int c = 0; c < textos.size(); ++c) {
        // By item only the quantity can be typed. By document CFOP, CSOSN and quantity can, and
        // CST only when CRTSimplesNacional is off. In consultation mode nothing can.
        const bool podeEditar = editavel && (item ? c == cpQtd
                                                  : (c == ciCfop || c == ciCsosn || c == ciQtd ||
                                                     (c == ciCst && !abertura_.CRTSimplesNacional)));
        auto* cel = celulaSelOrigem(textos[c], podeEditar);
        if (c == 0) {
            // The index kept here is what linhaResultado reads back. The box shows the row's mark,
            // and without the user-checkable flag a click cannot change it behind the search
            // object's back.
            cel->setData(Qt::UserRole, Indice);
            cel->setCheckState(l.Selecionado ? Qt::Checked : Qt::Unchecked);
            cel->setFlags(cel->flags() & ~Qt::ItemIsUserCheckable);
        }
        // The grid takes ownership of the new cell and deletes the one it replaces, so a pointer
        // to a cell must not be kept across a repaint.
        Grade->setItem(Linha, c, cel);
    }
}

void TfrmSelDocumentoOrigem::mostraResultado()
{
    // The previous value is restored at the end instead of false, so a call made inside another
    // repaint does not switch that one's guard off.
    const bool antes = mostrando_;
    mostrando_ = true;
    if (porDocumento_) {
        const auto& docs = pesquisa_->Documentos();
        // Setting the current cell would fire currentCellChanged and draw the items in the middle
        // of the filling; they are drawn once, after the documents are complete.
        const QSignalBlocker bloqueio(dbgDoctoOrigem);
        // Read before setRowCount, which may move the current cell when the grid shrinks.
        const int atual = dbgDoctoOrigem->currentRow();
        dbgDoctoOrigem->setRowCount(static_cast<int>(docs.size()));
        for (int i = 0; i < docs.size(); ++i) {
            const TLinhaDocumentoOrigem& d = docs[i];
            const QStringList t = {d.TipoDocOrigem, dataSelOrigem(d.Data), dataSelOrigem(d.DataEmissao), d.Documento, d.Tipo};
            for (int c = 0; c < t.size(); ++c)
                dbgDoctoOrigem->setItem(i, c, celulaSelOrigem(t[c], false));
        }
        // The clerk's position is kept while it exists: with row 4 current and only three
        // documents found, row 0 becomes current.
        if (!docs.isEmpty())
            dbgDoctoOrigem->setCurrentCell(atual >= 0 && atual < docs.size() ? atual : 0, 0);
        mostraItensDocumento();
    } else {
        const QSignalBlocker bloqueio(dbGridPesquisa);
        const auto& r = pesquisa_->Resultado();
        dbGridPesquisa->setRowCount(static_cast<int>(r.size()));
        for (int i = 0; i < r.size(); ++i)
            mostraLinha(dbGridPesquisa, i, i);
        const QSignalBlocker b2(chkMarcarTodosI);
        chkMarcarTodosI->setChecked(pesquisa_->TodosMarcados(linhasVisiveis()));
    }
    mostrando_ = antes;
}

void TfrmSelDocumentoOrigem::mostraItensDocumento()
{
    const QList<int> linhas = linhasVisiveis();
    {
        const QSignalBlocker bloqueio(dbgItensOrigem);
        const int atual = dbgItensOrigem->currentRow();
        dbgItensOrigem->setRowCount(static_cast<int>(linhas.size()));
        for (int i = 0; i < linhas.size(); ++i)
            mostraLinha(dbgItensOrigem, i, linhas[i]);
        // The quantity column is made current so that a quantity can be typed as soon as the grid
        // has the focus.
        if (!linhas.isEmpty())
            dbgItensOrigem->setCurrentCell(atual >= 0 && atual < linhas.size() ? atual : 0, ciQtd);
    }
    const QSignalBlocker b2(chkMarcarTodosD);
    chkMarcarTodosD->setChecked(pesquisa_->TodosMarcados(linhas));
    // Called directly because the signal that normally refreshes the details was blocked while the
    // current cell was being set.
    mostraDetalhes();
}

void TfrmSelDocumentoOrigem::mostraDetalhes()
{
    const int i = linhaResultado(dbgItensOrigem, dbgItensOrigem->currentRow());
    // Without a current item the row is removed, so the taxes of the item shown before do not stay
    // on screen.
    if (i < 0) {
        dbgDetalhesItem->setRowCount(0);
        return;
    }
    const TLinhaOrigemDevolucao& l = pesquisa_->Resultado()[i];
    const auto n = [](double v) { return formatoBR::numero(v, 2); };
    // The texts follow the title list of dbgDetalhesItem in montaTela one for one; a tax added
    // here needs its title at the same position there.
    const QStringList t = {mascaraQuantidade(l.Saldo), n(l.AliqICMS), n(l.PercBaseICMS), n(l.AliqIPI), n(l.ValorIPI),
                           l.CSTIPI, n(l.BaseIPI), n(l.AliqPIS), n(l.ValorPIS), l.CSTPIS, n(l.BasePIS),
                           n(l.AliqCOFINS), n(l.ValorCOFINS), l.CSTCOFINS, n(l.BaseCOFINS), n(l.AliqST), n(l.BaseST),
                           n(l.PercMVAST), n(l.ValorST)};
    dbgDetalhesItem->setRowCount(1);
    for (int c = 0; c < t.size(); ++c)
        dbgDetalhesItem->setItem(0, c, celulaSelOrigem(t[c], false));
}

void TfrmSelDocumentoOrigem::mostraSelecao()
{
    QTableWidget* g = gradeSelecao();
    const auto& s = selecao_->Selecionados();
    // Taken before the row count changes, to put the clerk back on the same position afterwards.
    const int atual = g->currentRow();
    g->setRowCount(static_cast<int>(s.size()));
    for (int i = 0; i < s.size(); ++i) {
        const TLinhaOrigemDevolucao& l = s[i];
        const QStringList t = {l.TipoDocOrigem, dataSelOrigem(l.Data), l.Tipo, l.Documento, l.CodEstoque,
                               mascaraQuantidade(l.Quantidade), mascaraQuantidade(l.PrecoVenda), l.CSTICMS, l.CSOSN,
                               formatoBR::numero(l.AliqICMS, 2), formatoBR::numero(l.PercBaseICMS, 2), l.CFOP,
                               l.CodProd, l.Produto};
        for (int c = 0; c < t.size(); ++c)
            g->setItem(i, c, celulaSelOrigem(t[c], false));
    }
    // After a deletion the row that moved up becomes current. When the last of four rows was
    // deleted, position 3 no longer exists among three rows and row 0 is chosen.
    if (!s.isEmpty())
        g->setCurrentCell(atual >= 0 && atual < s.size() ? atual : 0, 0);
    // "Origem não identificada" only while nothing is selected.
    btnOrigemNaoIndetificada->setEnabled(!somenteConsulta_ && s.isEmpty());
    StatusBar2->setText(s.isEmpty() ? QString()
                                    : u"Para excluir um registro, selecione o item desejado e pressione as teclas "
                                      "[CTRL] + [DELETE]"_s);
}

// --- Editing the result rows ---------------------------------------------------

void TfrmSelDocumentoOrigem::celulaAlterada(QTableWidget* Grade, int Linha, int Coluna)
{
    // cellChanged fires for writes made by the program as well as for typing; the flag lets only
    // the typing through.
    if (mostrando_)
        return;
    const int i = linhaResultado(Grade, Linha);
    if (i < 0)
        return;
    const QString texto = Grade->item(Linha, Coluna)->text();
    const bool item = Grade == dbGridPesquisa;
    if ((item && Coluna == cpQtd) || (!item && Coluna == ciQtd)) {
        // The checks against the balance run only when the text was a number. Either way the row
        // holds the outcome, zeroed and unmarked after a refused check.
        if (pesquisa_->DefineQuantidade(i, texto))
            pesquisa_->ConfirmaQuantidade(i, *selecao_);
    } else if (!item && Coluna == ciCfop) {
        pesquisa_->DefineCFOP(i, texto);
    } else if (!item && Coluna == ciCsosn) {
        pesquisa_->DefineCSOSN(i, texto);
    } else if (!item && Coluna == ciCst) {
        pesquisa_->Resultado()[i].CSTICMS = texto.trimmed();
    }
    // Repainted whatever the outcome, so a refused text gives way to the value the row really has
    // and an accepted one appears formatted.
    mostraLinhaEditada(Grade, Linha, i);
}

bool TfrmSelDocumentoOrigem::quantidadeComEnter(const QString& Texto)
{
    // The cell being edited is the current one, so its row gives the result row. If none is found
    // the answer is false and the editor stays open.
    const int i = linhaResultado(dbGridPesquisa, dbGridPesquisa->currentRow());
    return i >= 0 && pesquisa_->QuantidadeConfirmadaComEnter(i, Texto, *selecao_);
}

void TfrmSelDocumentoOrigem::mostraLinhaEditada(QTableWidget* Grade, int Linha, int i)
{
    const bool item = Grade == dbGridPesquisa;
    // Only the edited row is redrawn, which leaves the current cell where it is. The flag ends as
    // false rather than being restored, so this must not be called from within another repaint.
    mostrando_ = true;
    {
        const QSignalBlocker bloqueio(Grade);
        mostraLinha(Grade, Linha, i);
    }
    mostrando_ = false;
    QCheckBox* todos = item ? chkMarcarTodosI : chkMarcarTodosD;
    const QSignalBlocker b2(todos);
    todos->setChecked(pesquisa_->TodosMarcados(linhasVisiveis()));
    if (!item)
        mostraDetalhes();
}

void TfrmSelDocumentoOrigem::alternaMarca(QTableWidget* Grade)
{
    if (somenteConsulta_)
        return;
    const int i = linhaResultado(Grade, Grade->currentRow());
    if (i < 0)
        return;
    // The mark is changed in the result row first and the grid is redrawn from it, so the box on
    // screen holds no state of its own.
    pesquisa_->AlternaMarca(i);
    if (Grade == dbGridPesquisa) {
        mostraResultado();
    } else {
        mostraItensDocumento();
    }
}

void TfrmSelDocumentoOrigem::marcarTodos(bool Marcar)
{
    pesquisa_->MarcaTodos(linhasVisiveis(), Marcar);
    mostraResultado();
}

void TfrmSelDocumentoOrigem::devolverTodoSaldo()
{
    pesquisa_->DevolveTodoSaldo(linhasVisiveis());
    mostraResultado();
}

void TfrmSelDocumentoOrigem::excluiSelecionado()
{
    QTableWidget* g = gradeSelecao();
    const int linha = g->currentRow();
    // The grid row serves directly as an index of Selecionados(), because mostraSelecao writes one
    // grid row per entry in the same order. Ordering the selection is followed by a repaint to
    // keep this true.
    if (somenteConsulta_ || linha < 0 || linha >= selecao_->Selecionados().size())
        return;
    if (!TMessageUtil::Perguntar(u"Deseja excluir o registro?"_s))
        return;
    // The result rows are passed along too and both grids are redrawn, since taking a row out of
    // the selection may also change what is still offered.
    selecao_->ExcluiSelecionado(linha, pesquisa_->Resultado());
    mostraSelecao();
    mostraResultado();
}

// --- Searches and buttons ---------------------------------------------------------

bool TfrmSelDocumentoOrigem::validaPeriodo(const QString& Lado) const
{
    // Stays 0 when the parameter record is not available. Lado names the end being checked, "Ini"
    // or "Fim".
    int anoBase = 0;
    if (const auto paracad = TParametrosBO::getInstancia(TConexao::getInstancia()->GetConexao())->RetornaParacad())
        anoBase = paracad->GetAnobase();
    return TFuncoesTela::ValidarPeriodo(edtDataIni, edtDataFim, u"Data inicial"_s, u"Data final"_s, Lado, anoBase, true);
}

// Enter on a period edit: a blank date opens the period at that end, any
// other is checked; a final date that is no date is cleared.
void TfrmSelDocumentoOrigem::saiDataPeriodo(QLineEdit* Edit)
{
    const bool inicio = Edit == edtDataIni;
    if (Edit->text().trimmed().isEmpty()) {
        // The bound is put in and the method returns without a check; btnLocalizarClick still
        // checks both ends before it searches.
        Edit->setText(inicio ? u"01/01/1950"_s : u"01/01/2999"_s);
        return;
    }
    // The answer is not needed here, as leaving the field does not start a search.
    validaPeriodo(inicio ? u"Ini"_s : u"Fim"_s);
    if (!inicio && !formatoBR::lerData(edtDataFim->text()).isValid()) {
        edtDataFim->clear();
        TMessageUtil::MostrarInformacao(u"Data final inválida."_s);
    }
}

void TfrmSelDocumentoOrigem::btnLocalizarClick()
{
    // The final date is not checked while the initial one is refused, so the clerk deals with one
    // end at a time.
    if (!validaPeriodo(u"Ini"_s) || !validaPeriodo(u"Fim"_s))
        return;
    // The answer is not tested: when nothing is found the search has shown its own message, and
    // the grids have to be repainted in either case to match the result rows.
    pesquisa_->PesquisaPeriodo(formatoBR::lerData(edtDataIni->text()), formatoBR::lerData(edtDataFim->text()),
                               rdgFiltroData->ItemIndex() == 1 ? 1 : 0, *selecao_);
    mostraResultado();
    if (porDocumento_ && dbgDoctoOrigem->rowCount() > 0)
        dbgDoctoOrigem->setFocus();
}

void TfrmSelDocumentoOrigem::completaNumero()
{
    const int e = cbTipoDoctoOrigem->currentIndex();
    // Nothing is completed while the number is blank or no kind is chosen. Running the method
    // twice does no harm, since a number already completed fills the field.
    const QString t = edtDocumento->text().trimmed();
    if (t.isEmpty() || e < 0)
        return;
    // A number is filled with zeros up to the length of its field: with a length of 8, "123"
    // becomes "00000123". Sale returns do this for each kind; purchase returns only for entry 1,
    // whose series is completed too when it was typed.
    if (abertura_.DevolucaoVenda || (abertura_.DevolucaoCompra && e == 1))
        edtDocumento->setText(TFuncoes::PreencherZerosEsquerda(t, edtDocumento->maxLength()));
    if (abertura_.DevolucaoCompra && e == 1 && !edtSerie->text().trimmed().isEmpty())
        edtSerie->setText(TFuncoes::PreencherZerosEsquerda(edtSerie->text().trimmed(), edtSerie->maxLength()));
}

void TfrmSelDocumentoOrigem::cbTipoDoctoOrigemChange()
{
    const int e = cbTipoDoctoOrigem->currentIndex();
    // Both fields are emptied before their limits change: setMaxLength would cut a longer text,
    // and what was typed belonged to the previous kind anyway.
    edtSerie->clear();
    edtDocumento->clear();
    edtDocumento->setMaxLength(e < 0 ? 10 : pesquisa_->TamanhoNumero(e));
    edtSerie->setMaxLength(e < 0 ? 4 : pesquisa_->TamanhoSerie(e));
    const QString rotulo = e < 0 ? QString() : pesquisa_->RotuloSerie(e);
    lblSerie->setText(rotulo);
    // The series field follows its caption, and a kind without one hides it. btnSelecionarClick
    // then uses this visibility to tell the validation whether a series applies.
    lblSerie->setVisible(!rotulo.isEmpty());
    edtSerie->setVisible(!rotulo.isEmpty());
}

void TfrmSelDocumentoOrigem::limpaDocumentoInformado()
{
    {
        // If the index is already -1 Qt emits no signal, so the handler is blocked here and called
        // directly below; it runs exactly once in either case.
        const QSignalBlocker bloqueio(cbTipoDoctoOrigem);
        cbTipoDoctoOrigem->setCurrentIndex(-1);
    }
    cbTipoDoctoOrigemChange();
    for (QWidget* w : std::initializer_list<QWidget*>{btnLocalizar, edtDataIni, edtDataFim})
        w->setEnabled(!somenteConsulta_);
    cbTipoDoctoOrigem->setFocus();
}

void TfrmSelDocumentoOrigem::btnSelecionarClick()
{
    // Repeated here so that the search does not depend on the number field having lost the focus.
    completaNumero();
    const int e = cbTipoDoctoOrigem->currentIndex();
    // isHidden tells whether the field itself was hidden, while isVisible would also answer false
    // because of a parent that is not on show.
    const QString recusa =
        pesquisa_->ValidaCamposDocumento(e, edtDocumento->text(), edtSerie->text(), !edtSerie->isHidden());
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        if (e < 0)
            cbTipoDoctoOrigem->setFocus();
        return;
    }
    // Only a sale return by item is asked about a pending delivery. A refusal clears the whole
    // search side, results and period included, and not just the typed document.
    if (abertura_.DevolucaoVenda && !porDocumento_ &&
        !selecao_->PermiteEntregaPendente(
            TFuncoes::PreencherZerosEsquerda(edtDocumento->text().trimmed(), edtDocumento->maxLength()), u"55"_s)) {
        btnLimparClick();
        cbTipoDoctoOrigem->setFocus();
        return;
    }
    // Rows found are shown in the result grid. A document that went straight into the selection
    // refreshes that grid instead, and a refusal refreshes neither. The typed fields are cleared
    // in all three cases.
    const auto r = pesquisa_->LocalizaDocumento(e, edtDocumento->text(), edtSerie->text(), *selecao_);
    if (r == TPesquisaDocumentoOrigemBO::rdResultado)
        mostraResultado();
    else if (r == TPesquisaDocumentoOrigemBO::rdAdicionado)
        mostraSelecao();
    limpaDocumentoInformado();
}

void TfrmSelDocumentoOrigem::btSelecionaItensGridClick()
{
    // The answer by document is not tested, because rows moved before a refusal stay in the
    // selection; both grids are therefore redrawn regardless.
    if (porDocumento_)
        pesquisa_->SelecionaMarcadosPorDocumento(*selecao_);
    else
        selecao_->SelecionaMarcados(pesquisa_->Resultado(), linhaResultado(dbGridPesquisa, dbGridPesquisa->currentRow()));
    mostraResultado();
    mostraSelecao();
    recomecaSemNotasNaoAutorizadas();
}

// Invoices moved that are not authorised NF-e emptied the selection: the
// dialog starts over with the period search.
void TfrmSelDocumentoOrigem::recomecaSemNotasNaoAutorizadas()
{
    if (!selecao_->NotasNaoAutorizadas())
        return;
    // Clearing resets the period first, so the search that follows covers the default thirty days
    // and not the dates typed before.
    btnLimparClick();
    btnLocalizarClick();
}

void TfrmSelDocumentoOrigem::btnOrigemNaoIndetificadaClick()
{
    pesquisa_->OrigemNaoIdentificada(formatoBR::lerData(edtDataIni->text()), formatoBR::lerData(edtDataFim->text()),
                                     edtDataIni->text(), edtDataFim->text(), *selecao_);
    mostraResultado();
    mostraSelecao();
    recomecaSemNotasNaoAutorizadas();
}

void TfrmSelDocumentoOrigem::BtOkClick()
{
    // An empty text means that there is nothing to refuse; otherwise the dialog stays open with
    // its rows as they were.
    const QString recusa = selecao_->VerificaConfirmacao();
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        return;
    }
    // By item, when the current result row is a "Nota Fiscal", each selected document is asked
    // about simple billing. The first refusal, which has shown its own warning, ends the
    // confirmation with the dialog still open.
    const int atual = linhaResultado(dbGridPesquisa, dbGridPesquisa->currentRow());
    if (!porDocumento_ && atual >= 0 &&
        pesquisa_->Resultado()[atual].TipoDocOrigem.contains(QLatin1String("Nota Fiscal")))
        for (const TLinhaOrigemDevolucao& s : selecao_->Selecionados())
            if (!pesquisa_->PermiteNotaSimplesFaturamento(s.Documento, s.Tipo))
                return;
    // The transfer comes last, right before accept, so the returns above leave the caller's item
    // or list unwritten by this method.
    if (porDocumento_)
        selecao_->TransfereDevolucoes(*lista_);
    else
        selecao_->TransfereDevolucoes(*item_);
    accept();
}

void TfrmSelDocumentoOrigem::btnLimparClick()
{
    // Resets the search side only: the typed document, the period, the result rows and the codes.
    // The rows already selected stay.
    limpaDocumentoInformado();
    const QDate hoje = relogio::hoje();
    edtDataIni->setText(formatoBR::data(hoje.addDays(-30)));
    edtDataFim->setText(formatoBR::data(hoje));
    // The rows have to be emptied before the repaint, which draws whatever the search object still
    // holds.
    pesquisa_->Limpa();
    mostraResultado();
    dbGridSerieLotes->setRowCount(0);
    pgResultado->setCurrentIndex(porDocumento_ ? 1 : 0);
    pnlProduto->setVisible(!porDocumento_);
    rdgPesqSerieLote->setVisible(porDocumento_);
    if (porDocumento_) {
        rdgPesqSerieLote->SetItemIndex(0);
        // Needed again because the line showing the series/lot choice may have brought back what
        // an empty sale return by document must not offer.
        ocultaSemSerieLote();
    }
    // isVisibleTo answers for the grid and its parents up to this dialog, so a hidden series/lot
    // group does not get the focus.
    if (dbGridSerieLotes->isVisibleTo(this))
        dbGridSerieLotes->setFocus();
}

void TfrmSelDocumentoOrigem::sair()
{
    // By item, rows already stored in the item allow leaving without a question. They are the rows
    // the item holds, not those selected on screen and still unconfirmed; by document the question
    // is always asked.
    const bool temLinhas = item_ && item_->GetDevolucaoItens() && item_->GetDevolucaoItens()->Count() > 0;
    if (!porDocumento_ && temLinhas) {
        reject();
        return;
    }
    if (TMessageUtil::Perguntar(
            u"Nenhum documento de origem foi confirmado para o item.\rConfirma cancelamento da operação."_s))
        reject();
}

// --- Keys ---------------------------------------------------------------------------

void TfrmSelDocumentoOrigem::keyPressEvent(QKeyEvent* Evento)
{
    // With a kind chosen and a number typed, the first Escape only gives up that document; the
    // next one leaves through sair. Returning before the base class keeps QDialog from closing the
    // window on Escape without the question.
    if (Evento->key() == Qt::Key_Escape) {
        if (cbTipoDoctoOrigem->currentIndex() >= 0 && !edtDocumento->text().trimmed().isEmpty()) {
            limpaDocumentoInformado();
            return;
        }
        sair();
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

bool TfrmSelDocumentoOrigem::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // A kind that may not join the selection is cleared as soon as the combo is left, and the
    // clearing gives the combo the focus back. Returning false lets Qt still handle the focus
    // event itself.
    if (Objeto == cbTipoDoctoOrigem && Evento->type() == QEvent::FocusOut) {
        if (cbTipoDoctoOrigem->currentIndex() >= 0 &&
            !pesquisa_->ValidaTipoDocumento(cbTipoDoctoOrigem->currentIndex(), selecao_->Selecionados()))
            limpaDocumentoInformado();
        return false;
    }
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    auto* tecla = static_cast<QKeyEvent*>(Evento);
    const bool ctrlDelete = tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier);
    if (Objeto == edtDataIni || Objeto == edtDataFim) {
        // Other keys go on to the edit as normal typing. Enter is consumed after the focus has
        // moved, so the dialog does not act on it a second time.
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            return false;
        saiDataPeriodo(static_cast<QLineEdit*>(Objeto));
        focusNextChild();
        return true;
    }
    if (Objeto == dbGridSerieLotes) {
        if (tecla->key() == Qt::Key_Insert) {
            incluiSerieLote();
            return true;
        }
        if (ctrlDelete) {
            excluiSerieLote();
            return true;
        }
        // Escape in this grid discards all the codes typed and is consumed, so it does not reach
        // keyPressEvent and its leaving of the dialog.
        if (tecla->key() == Qt::Key_Escape) {
            dbGridSerieLotes->setRowCount(0);
            return true;
        }
        return false;
    }
    if (Objeto == dbVendaItensSelecionados || Objeto == dbCompraItensSelecionados) {
        // Ctrl+Delete is consumed even when the clerk declines the question, so the grid does not
        // handle it as well.
        if (ctrlDelete) {
            excluiSelecionado();
            return true;
        }
        return false;
    }
    auto* grade = qobject_cast<QTableWidget*>(Objeto);
    if (ctrlDelete)
        return true;  // nothing is deleted from the result grids
    // By document Space toggles the mark except from CST to the quantity, where it goes on to the
    // grid and can start the typing.
    if (tecla->key() == Qt::Key_Space && (grade == dbGridPesquisa || grade == dbgItensOrigem)) {
        const int coluna = grade->currentColumn();
        const bool editavel = grade == dbGridPesquisa ? coluna == cpSaldo : coluna >= ciCst && coluna <= ciQtd;
        if (!editavel) {
            alternaMarca(grade);
            return true;
        }
    }
    if (tecla->key() == Qt::Key_Down && grade == dbgItensOrigem && grade->currentRow() == grade->rowCount() - 1)
        return true;  // no row is appended
    return QDialog::eventFilter(Objeto, Evento);
}
