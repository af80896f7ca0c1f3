/*
 * Searches the documents that match the typed filters, lists them and hands the chosen one back as
 * a loaded sale. BtConfPesqClick passes the filters to bo_, which keeps the orders found; aceita
 * sends the chosen row's index back to bo_, and the resulting sale waits in venda_ until the
 * static Seleciona functions return it. A successful search locks the filters, and Limpa unlocks
 * them while dropping rows and orders together. Keys go through eventFilter and teclaFiltro first,
 * then keyPressEvent, sharing ultimaTecla_ with the customer frame. Placement, focus and the
 * chosen situation are kept in an ini file between openings.
 */
#include "invoicing/entrydialogs/imports/screens/frm_pesq_imp_dav.h"

#include "core/conexao/conexao.h"
#include "core/datas/date_util.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/linha_periodo.h"
#include "core/screens/radio_group.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/imports/screens/inconsistencias_importacao_pedido.h"
#include "invoicing/dialogs/imports/valida_importacao_dav.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace pesqImpDavTela {

const QString kSecao = u"PesqImportacaoDAV"_s;
// The window states as the storage file writes them.
constexpr int kJanelaNormal = 0, kJanelaMinimizada = 1, kJanelaMaximizada = 2;

QString pidArquivo() { return plataforma::arquivoNaPasta(u"PesqImportacaoDAV.ini"_s); }

// A date field with nothing typed still returns the slashes of its mask, "//", so they are removed
// before the test for empty.
bool pidDataVazia(const QString& Texto)
{
    QString t = Texto;
    return t.remove(u'/').trimmed().isEmpty();
}

// Takes out the separators of a typed CNPJ or CPF, so "111.222.333-44" gives "11122233344". Other
// characters stay and count in the length that AplicaMascaraCnpjCpf tests.
QString pidSomenteDigitos(const QString& Texto)
{
    QString t = Texto;
    return t.remove(u'-').remove(u'/').remove(u'.').remove(u'_').trimmed();
}

// The wait cursor while a search runs.
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    // Override cursors are stacked, so each one set needs one restore; doing it in the destructor
    // covers a search that throws as well.
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// Compared with ultimaTecla_, which holds the result of CodigoTecla and not a Qt::Key value.
constexpr int kEnter = 13;

}  // namespace pesqImpDavTela

using namespace pesqImpDavTela;

TfrmPesqImpDav::TfrmPesqImpDav(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOper,
                               bool Orcamento, bool PreVenda, int Destino, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono)
{
    // The rules class takes PreVenda before Orcamento, the reverse of this constructor; both are
    // bool, so the compiler would not notice a swap. It is created before montaTela, which fills
    // the seller list from it.
    bo_ = std::make_unique<TPesquisaImportacaoDAVBO>(Conexao, CodEmpresa, CodOper, PreVenda, Orcamento, Destino);
    montaTela();
    if (bo_->PreVenda())
        lblDavPrevenda->setText(u"Pré-Venda"_s);
    // Tested after the pre-sale, so a quote wins the label when both are set. Quotes are searched
    // as "Não Faturados" (index 1), and the group is hidden so that the choice cannot change.
    if (bo_->Orcamento()) {
        lblDavPrevenda->setText(u"Orçamento"_s);
        rgPedido->SetItemIndex(1);
        rgPedido->hide();
    }
    setWindowTitle(u"Importação de DAV"_s);
    // Column 1 is "ID DAV". The titles replace one another: without DAVs in use even a quote keeps
    // "Importação de DAV", with them it ends as "Importação de orçamento".
    if (bo_->UtilizaDav()) {
        GridPedidos->setColumnHidden(1, true);
        setWindowTitle(u"Importação de Pré-venda"_s);
        if (bo_->Orcamento()) {
            GridPedidos->horizontalHeaderItem(0)->setText(u"Cod. Orçamento"_s);
            setWindowTitle(u"Importação de orçamento"_s);
        }
    }
    // The frame receives the address of ultimaTecla_, so it sees the key of the moment and not a
    // copy made here.
    FrameCliente->Configura(Conexao, BtConfPesq, false, &ultimaTecla_);
    // Here the customer may also be looked for by name.
    QLineEdit* nome = FrameCliente->edMostraCliente;
    nome->setReadOnly(false);
    nome->setFocusPolicy(Qt::StrongFocus);
    nome->installEventFilter(this);
    // textEdited comes from typing alone; the setText in escolheCliente and the clear in Limpa
    // therefore start no name search.
    connect(nome, &QLineEdit::textEdited, this, [this](const QString& t) { buscaClientes(t); });
    datasPadrao();
}

TfrmPesqImpDav::~TfrmPesqImpDav() = default;

std::unique_ptr<TfrmPesqImpDav> TfrmPesqImpDav::CreateDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& CodOper, bool Orcamento)
{
    // PreVenda, Destino and the parent window are left at their default values.
    return std::make_unique<TfrmPesqImpDav>(Conexao, CodEmpresa, CodOper, Orcamento);
}

std::unique_ptr<TfrmPesqImpDav> TfrmPesqImpDav::CreatePreVenda(const QString& CodOper, int Destino, bool Orcamento)
{
    // Takes the shared connection and the logged branch instead of values from the caller; the
    // branch's own setting decides between pre-sale and DAV.
    return std::make_unique<TfrmPesqImpDav>(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial(), CodOper,
                                            Orcamento, TPesquisaImportacaoDAVBO::FilialUsaPreVenda(), Destino);
}

std::shared_ptr<TVenda> TfrmPesqImpDav::SelecionaDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodOper, bool Orcamento)
{
    const auto tela = CreateDAV(Conexao, CodEmpresa, CodOper, Orcamento);
    dialogoModal::executar(*tela);
    // The dialog's result need not be looked at: venda_ is filled just before accept and emptied
    // by Limpa, so leaving without a choice gives null.
    return tela->VendaSelecionada();
}

std::shared_ptr<TVenda> TfrmPesqImpDav::SelecionaPreVenda(const QString& CodOper, int Destino, bool Orcamento)
{
    const auto tela = CreatePreVenda(CodOper, Destino, Orcamento);
    dialogoModal::executar(*tela);
    return tela->VendaSelecionada();
}

void TfrmPesqImpDav::montaTela()
{
    setObjectName(u"frmPesqImpDav"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Makes a filter field that reports its keys and focus changes to eventFilter. A length of 0
    // sets no limit. The object name matters too: showEvent finds the last focused field by it.
    const auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        if (Tamanho > 0)
            e->setMaxLength(Tamanho);
        e->installEventFilter(this);
        return e;
    };
    lblDavPrevenda = new QLabel(u"DAV"_s, this);
    lblDavPrevenda->setObjectName(u"lblDavPrevenda"_s);
    CodDAVPV = edit(u"CodDAVPV"_s, 13);
    connect(CodDAVPV, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Text is replaced just when it holds a lower-case letter, because setText sends the
        // cursor to the end. It emits no textEdited, so the handler does not call itself.
        if (t != t.toUpper())
            CodDAVPV->setText(t.toUpper());
    });
    g->addWidget(lblDavPrevenda, 0, 0);
    g->addWidget(CodDAVPV, 0, 1);
    DataIni = edit(u"DataIni"_s, 0);
    DataFim = edit(u"DataFim"_s, 0);
    for (QLineEdit* d : {DataIni, DataFim})
        d->setInputMask(u"99/99/9999;_"_s);
    PMontaLinhaPeriodo(g, 1, this, u"Período de emissão"_s, DataIni, DataFim);
    CodVendedor = edit(u"CodVendedor"_s, 4);
    NomeVendedor = new QComboBox(this);
    NomeVendedor->setObjectName(u"NomeVendedor"_s);
    NomeVendedor->installEventFilter(this);
    // The blank entry at index 0 stands for no seller; Limpa and an unknown code both go back to
    // it.
    NomeVendedor->addItem(QString(), QString());
    for (const auto& v : bo_->Vendedores())
        NomeVendedor->addItem(v.Nome, v.Codigo);
    g->addWidget(new QLabel(u"Vendedor"_s, this), 2, 0);
    g->addWidget(CodVendedor, 2, 1);
    g->addWidget(NomeVendedor, 2, 2, 1, 2);
    // Code and name follow each other. A code not in the list, such as a half-typed "00", shows
    // the blank entry. The opposite direction uses activated, which a setCurrentIndex made here
    // does not emit, so the half-typed code is not overwritten.
    connect(CodVendedor, &QLineEdit::textChanged, this, [this](const QString& t) {
        const int i = t.trimmed().isEmpty() ? 0 : NomeVendedor->findData(t.trimmed());
        NomeVendedor->setCurrentIndex(i < 0 ? 0 : i);
    });
    connect(NomeVendedor, &QComboBox::activated, this,
            [this](int i) { CodVendedor->setText(NomeVendedor->itemData(i).toString()); });
    FrameCliente = new TFreCliente(this);
    FrameCliente->setObjectName(u"FrameCliente"_s);
    g->addWidget(FrameCliente, 3, 0, 1, 4);
    CNPJCPF = edit(u"CNPJCPF"_s, 0);
    g->addWidget(new QLabel(u"CNPJ/CPF"_s, this), 4, 0);
    g->addWidget(CNPJCPF, 4, 1);
    rgPedido = new TRadioGroup(u"Situação dos Pedidos"_s, {u"Faturados"_s, u"Não Faturados"_s, u"Todos"_s}, 3, this);
    rgPedido->setObjectName(u"rgPedido"_s);
    rgPedido->SetItemIndex(0);
    g->addWidget(rgPedido, 5, 0, 1, 4);
    BtConfPesq = new QPushButton(u"&Pesquisar"_s, this);
    BtConfPesq->setObjectName(u"BtConfPesq"_s);
    g->addWidget(BtConfPesq, 5, 4);
    l->addLayout(g);

    GridPedidos = new QTableWidget(0, 7, this);
    GridPedidos->setObjectName(u"GridPedidos"_s);
    // The order of the titles must match the values in preencheGrid, and the constructor hides and
    // renames columns by number.
    GridPedidos->setHorizontalHeaderLabels(
        {u"Cód. Pedido"_s, u"ID DAV"_s, u"Tipo de Venda"_s, u"Dt. Emissão"_s, u"Cliente"_s, u"Vendedor"_s, u"Valor"_s});
    GridPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidos->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows alternate cream and white.
    GridPedidos->setAlternatingRowColors(true);
    QPalette zebra = GridPedidos->palette();
    zebra.setColor(QPalette::Base, Qt::white);
    zebra.setColor(QPalette::AlternateBase, QColor(255, 251, 240));
    GridPedidos->setPalette(zebra);
    GridPedidos->setSortingEnabled(true);
    GridPedidos->verticalHeader()->hide();
    GridPedidos->installEventFilter(this);
    l->addWidget(GridPedidos);

    auto* botoes = new QHBoxLayout;
    btOk = new QPushButton(u"&Ok"_s, this);
    btOk->setObjectName(u"btOk"_s);
    btLimpar = new QPushButton(u"&Limpar"_s, this);
    btLimpar->setObjectName(u"btLimpar"_s);
    btCanc = new QPushButton(u"C&ancelar"_s, this);
    btCanc->setObjectName(u"btCanc"_s);
    botoes->addStretch();
    // Inside a dialog Enter would press an auto-default button, while here it belongs to the
    // fields and the grid. BtConfPesq is in the loop for this setting alone, as it already sits in
    // the filter grid.
    for (QPushButton* b : {btOk, btLimpar, btCanc, BtConfPesq}) {
        b->setAutoDefault(false);
        if (b != BtConfPesq)
            botoes->addWidget(b);
    }
    l->addLayout(botoes);

    // Never shown; it holds the rectangle that buscaClientes computes and then gives to
    // pnlClientes.
    gbPosicao = new QGroupBox(this);
    gbPosicao->setObjectName(u"gbPosicao"_s);
    gbPosicao->hide();
    // Belongs to no layout, so it can float over the other controls below the customer's name.
    pnlClientes = new QFrame(this);
    pnlClientes->setObjectName(u"pnlClientes"_s);
    pnlClientes->setFrameShape(QFrame::Panel);
    auto* lc = new QVBoxLayout(pnlClientes);
    lc->setContentsMargins(1, 1, 1, 1);
    grdBuscaClientes = new QTableWidget(0, 2, pnlClientes);
    grdBuscaClientes->setObjectName(u"grdBuscaClientes"_s);
    grdBuscaClientes->setHorizontalHeaderLabels({u"Código"_s, u"Nome"_s});
    grdBuscaClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBuscaClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBuscaClientes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBuscaClientes->horizontalHeader()->setStretchLastSection(true);
    grdBuscaClientes->verticalHeader()->hide();
    grdBuscaClientes->installEventFilter(this);
    lc->addWidget(grdBuscaClientes);
    pnlClientes->hide();
    connect(grdBuscaClientes, &QTableWidget::cellDoubleClicked, this, [this] { escolheCliente(); });

    connect(BtConfPesq, &QPushButton::clicked, this, [this] { BtConfPesqClick(); });
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { btLimparClick(); });
    connect(btCanc, &QPushButton::clicked, this, [this] { btCancClick(); });
    connect(GridPedidos, &QTableWidget::cellDoubleClicked, this, [this] { GridPedidosDblClick(); });
}

// Proposes the movement date and the three days before it: a movement on the 10th gives the 7th to
// the 10th. If the date cannot be read both fields stay empty, and validaData fills them when the
// search starts.
void TfrmPesqImpDav::datasPadrao()
{
    const QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, u"dd/MM/yyyy"_s);
    DataIni->setText(movimento.isValid() ? movimento.addDays(-3).toString(u"dd/MM/yyyy"_s) : QString());
    DataFim->setText(movimento.isValid() ? movimento.toString(u"dd/MM/yyyy"_s) : QString());
}

// Disabling the frame also disables its code and name fields. The search button is included, so
// another search has to go through Limpa first.
void TfrmPesqImpDav::habilitaFiltros(bool Ativo)
{
    for (QWidget* w : std::initializer_list<QWidget*>{CodDAVPV, DataIni, DataFim, CodVendedor, NomeVendedor,
                                                       FrameCliente, CNPJCPF, rgPedido, BtConfPesq})
        w->setEnabled(Ativo);
}

// Checks one end of the period, first filling an empty field with a very early or very late date
// so that the side is open. The checks report by exception, which becomes an alert on the field
// and false.
bool TfrmPesqImpDav::validaData(QLineEdit* Campo, bool Final)
{
    if (pidDataVazia(Campo->text()))
        Campo->setText(Final ? u"31/12/2999"_s : u"01/01/1950"_s);
    const QString rotulo = Final ? u"Data final"_s : u"Data inicial"_s;
    try {
        TDateUtil::ValidarData(Campo->text(), rotulo);
        // With Enter in the first date the other may still be empty, and the comparison then
        // waits. In BtConfPesqClick both are filled by the second call, so the period is compared
        // before any search.
        if (!pidDataVazia(DataIni->text()) && !pidDataVazia(DataFim->text()))
            TDateUtil::ValidarPeriodo(DataIni->text(), DataFim->text(), u"Data inicial"_s, u"Data final"_s,
                                      Final ? u"Fim"_s : u"Ini"_s, true);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e), Campo);
        return false;
    }
    return true;
}

void TfrmPesqImpDav::BtConfPesqClick()
{
    if (!validaData(DataIni, false) || !validaData(DataFim, true))
        return;
    using Tipo = TPesquisaImportacaoDAVBO::TTipoMensagem;
    TPesquisaImportacaoDAVBO::TFiltros f;
    f.Codigo = CodDAVPV->text();
    f.DataIni = DataIni->text();
    f.DataFim = DataFim->text();
    f.CodVendedor = CodVendedor->text();
    f.CodCliente = FrameCliente->edCodCliente->text();
    f.CnpjCpf = CNPJCPF->text();
    f.Situacao = rgPedido->ItemIndex();
    // The lambda limits the wait cursor to the search itself; it is gone before a message box
    // opens.
    const auto r = [&] {
        const CursorEspera cursor;
        return bo_->Pesquisa(f);
    }();
    if (!r.Mensagem.isEmpty()) {
        if (r.Tipo == Tipo::Erro) {
            TMessageUtil::MostrarErro(r.Mensagem);
            // Leaving before Limpa keeps what was typed, so the same search can be tried again.
            return;
        }
        if (r.Tipo == Tipo::Alerta)
            TMessageUtil::MostrarAlerta(r.Mensagem);
        else
            TMessageUtil::MostrarInformacao(r.Mensagem);
        Limpa();
        return;
    }
    preencheGrid(r.Linhas);
    // The rows belong to the filters as they stand, so these are locked until Limpa. Focus is set
    // afterwards, because disabling the focused control would move it elsewhere.
    habilitaFiltros(false);
    GridPedidos->setFocus();
}

void TfrmPesqImpDav::preencheGrid(const QList<TPesquisaImportacaoDAVBO::TLinha>& Linhas)
{
    // With sorting on, a row could move as soon as its sorted column is filled, and its remaining
    // cells would land in another row.
    GridPedidos->setSortingEnabled(false);
    GridPedidos->setRowCount(static_cast<int>(Linhas.size()));
    for (int i = 0; i < Linhas.size(); ++i) {
        const auto& p = Linhas[i];
        const QStringList valores{p.CodPedido, p.CodDav, p.TipoVenda, p.DtEmissao,
                                  p.Cliente,   p.Vendedor, formatoBR::numero(p.Valor, 2, false)};
        for (int c = 0; c < valores.size(); ++c) {
            auto* celula = new QTableWidgetItem(valores[c]);
            // A sort by the clerk changes row numbers, so each cell carries the order's index in
            // bo_; aceita reads it from column 0.
            celula->setData(Qt::UserRole, p.Index);
            GridPedidos->setItem(i, c, celula);
        }
    }
    GridPedidos->setSortingEnabled(true);
    if (!Linhas.isEmpty())
        GridPedidos->setCurrentCell(0, 0);
}

// Imports the current row. The index comes from the cell and not from the row number, and is -1
// without a row. On any refusal or failure the window stays open, so another document can be
// tried.
void TfrmPesqImpDav::aceita()
{
    const int linha = GridPedidos->currentRow();
    const int indice = linha >= 0 && GridPedidos->item(linha, 0) ? GridPedidos->item(linha, 0)->data(Qt::UserRole).toInt()
                                                                  : -1;
    QString recusa;
    // Importa calls this back when there are inconsistencies to show; the answer of that window
    // decides whether the import goes on.
    const auto mostra = [](const TPedidoc& Pedido, bool Bonificacao, const TInconsistenciasImportacao& Lista) {
        return TInconsistenciasImportacaoPedido::Executar(Pedido.GetTipopedido(), Pedido.GetCodpedido(),
                                                          Pedido.GetTipoDocumentoPedido(), Lista, Bonificacao);
    };
    auto venda = bo_->Importa(indice, mostra, recusa);
    if (!venda) {
        if (!recusa.isEmpty())
            TMessageUtil::MostrarAlerta(recusa, GridPedidos);
        return;
    }
    try {
        SelecionaVenda(venda);
    } catch (const std::exception& e) {
        // A failure passed on by SelecionaVenda carries two headings: this one, then "Erro ao
        // selecionar pedido.", then the reason.
        TMessageUtil::MostrarAlerta(u"Não foi possível importar DAV.\r"_s + MensagemDe(e), GridPedidos);
    }
}

void TfrmPesqImpDav::SelecionaVenda(const std::shared_ptr<TVenda>& Venda)
{
    try {
        // Stored before accept, since the caller reads it as soon as the dialog has ended.
        venda_ = Venda;
        accept();
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao selecionar pedido.\r"_s + MensagemDe(e));
    }
}

void TfrmPesqImpDav::btOkClick()
{
    if (GridPedidos->rowCount() == 0 || GridPedidos->currentRow() < 0) {
        TMessageUtil::MostrarAlerta(u"Selecione um pedido."_s, GridPedidos);
        return;
    }
    aceita();
}

void TfrmPesqImpDav::GridPedidosDblClick()
{
    if (GridPedidos->rowCount() > 0)
        aceita();
}

// Returns the window to its state before a search. Rows and orders go together, since the index in
// each row points into the orders bo_ keeps.
void TfrmPesqImpDav::Limpa()
{
    for (QLineEdit* e : {CodDAVPV, CodVendedor, FrameCliente->edCodCliente, FrameCliente->edMostraCliente})
        e->clear();
    // Clearing the code resets the list through textChanged, but not when the code was already
    // empty and the list stood on a seller, as after eventFilter opened it.
    NomeVendedor->setCurrentIndex(0);
    pnlClientes->hide();
    grdBuscaClientes->setRowCount(0);
    // The mask goes first: one left from an 11-digit CPF would not take a 14-digit CNPJ typed
    // next.
    CNPJCPF->setInputMask(QString());
    CNPJCPF->clear();
    bo_->Limpa();
    venda_.reset();
    GridPedidos->setRowCount(0);
    // Must come before the setFocus below, as a disabled field cannot take the focus.
    habilitaFiltros(true);
    datasPadrao();
    if (bo_->Orcamento())
        rgPedido->SetItemIndex(1);
    CodDAVPV->setFocus();
}

void TfrmPesqImpDav::btLimparClick() { Limpa(); }

void TfrmPesqImpDav::btCancClick()
{
    // Clearing first empties venda_, so the caller gets null.
    Limpa();
    reject();
}

// Tells Esc whether there is something to clear. Dates and situation are left out because they
// hold values without the clerk typing any. The CNPJ/CPF is stripped first, since its mask alone
// leaves separators in the text.
bool TfrmPesqImpDav::FiltroInformado() const
{
    return !CodDAVPV->text().trimmed().isEmpty() || !CodVendedor->text().trimmed().isEmpty()
           || !FrameCliente->edCodCliente->text().trimmed().isEmpty()
           || !FrameCliente->edMostraCliente->text().trimmed().isEmpty() || !pidSomenteDigitos(CNPJCPF->text()).isEmpty();
}

void TfrmPesqImpDav::buscaClientes(const QString& Texto)
{
    QLineEdit* nome = FrameCliente->edMostraCliente;
    // With a customer code present the name belongs to that customer, and typing over it starts no
    // search.
    if (!FrameCliente->edCodCliente->text().trimmed().isEmpty())
        return;
    // The panel is a child of the window, so the lower left corner of the name field is converted
    // to window coordinates. The width is at least 360: a field of 250 gives 360, one of 500 gives
    // 500.
    const QPoint canto = nome->mapTo(this, QPoint(0, nome->height()));
    gbPosicao->setGeometry(canto.x(), canto.y(), qMax(nome->width(), 360), 180);
    pnlClientes->setGeometry(gbPosicao->geometry());
    QList<TPesquisaImportacaoDAVBO::TClienteLista> clientes;
    try {
        clientes = bo_->FiltraClientes(Texto);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    grdBuscaClientes->setRowCount(static_cast<int>(clientes.size()));
    for (int i = 0; i < clientes.size(); ++i) {
        grdBuscaClientes->setItem(i, 0, new QTableWidgetItem(clientes[i].Codigo));
        grdBuscaClientes->setItem(i, 1, new QTableWidgetItem(clientes[i].Nome));
    }
    // Blank text hides the list again, whatever rows it was given. Raising it keeps it above the
    // grid it overlaps.
    pnlClientes->setVisible(!Texto.trimmed().isEmpty());
    pnlClientes->raise();
}

void TfrmPesqImpDav::escolheCliente()
{
    const int linha = grdBuscaClientes->currentRow();
    if (linha < 0 || !grdBuscaClientes->item(linha, 0))
        return;
    // Copied out now, because emptying the list further down deletes its cells.
    const QString codigo = grdBuscaClientes->item(linha, 0)->text();
    FrameCliente->edCodCliente->setText(codigo);
    FrameCliente->edMostraCliente->setText(grdBuscaClientes->item(linha, 1)->text());
    bo_->FechaClientes();
    grdBuscaClientes->setRowCount(0);
    pnlClientes->hide();
    if (!codigo.trimmed().isEmpty())
        CNPJCPF->setFocus();
}

// True for an empty field or a listed seller. "7" becomes "0007" before the lookup; a code that
// cannot be formatted stays for correction, while one not listed is cleared. When a seller is
// found the focus has already moved to the customer, which teclaFiltro relies on.
bool TfrmPesqImpDav::ValidaVendedor()
{
    if (CodVendedor->text().trimmed().isEmpty())
        return true;
    QString codigo;
    try {
        codigo = TPesquisaImportacaoDAVBO::FormataCodigo(CodVendedor->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e), CodVendedor);
        return false;
    }
    CodVendedor->setText(codigo);
    if (!bo_->VendedorExiste(codigo)) {
        CodVendedor->clear();
        TMessageUtil::MostrarAlerta(u"Código de vendedor inválido."_s, CodVendedor);
        return false;
    }
    FrameCliente->edCodCliente->setFocus();
    return true;
}

// Picks the mask by the number of characters left: 11 for a CPF, 14 for a CNPJ. Any other length
// is cleared with an alert, and an empty field passes with its mask removed, ready for either
// kind.
bool TfrmPesqImpDav::AplicaMascaraCnpjCpf()
{
    try {
        const QString digitos = pidSomenteDigitos(CNPJCPF->text());
        if (digitos.isEmpty()) {
            CNPJCPF->setInputMask(QString());
            CNPJCPF->clear();
            return true;
        }
        if (digitos.size() == 11) {
            CNPJCPF->setInputMask(u"999.999.999-99;_"_s);
        } else if (digitos.size() == 14) {
            CNPJCPF->setInputMask(u"99.999.999/9999-99;_"_s);
        } else {
            CNPJCPF->setInputMask(QString());
            CNPJCPF->clear();
            TMessageUtil::MostrarAlerta(u"CPF/CNPJ inválido."_s, CNPJCPF);
            return false;
        }
        // Set after the mask, which puts the separators back: "11122233344" shows as
        // "111.222.333-44".
        CNPJCPF->setText(digitos);
        return true;
    } catch (const std::exception& e) {
        // Raised from a key handler, the failure ends in the error box here.
        TMessageUtil::MostrarErro(u"Houve um problema ao consultar o CPF/CNPJ informado.\r"_s + MensagemDe(e) +
                                  u"\r"_s + pedidos::ClasseDe(e));
        return false;
    }
}

void TfrmPesqImpDav::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const TIniFile ini(pidArquivo());
    // A missing entry reads as 0, and then the window keeps the size it has.
    const int largura = ini.ReadInteger(kSecao, u"Width"_s, 0), altura = ini.ReadInteger(kSecao, u"Height"_s, 0);
    if (largura > 0 && altura > 0)
        resize(largura, altura);
    // Tests for the entry and not for a positive value, since 0 and negative positions are valid
    // on a desktop with several screens.
    if (ini.ValueExists(kSecao, u"Left"_s))
        move(ini.ReadInteger(kSecao, u"Left"_s, x()), ini.ReadInteger(kSecao, u"Top"_s, y()));
    // A window closed minimized opens in its normal state.
    if (ini.ReadInteger(kSecao, u"WindowState"_s, 0) == kJanelaMaximizada)
        setWindowState(windowState() | Qt::WindowMaximized);
    // A stored value outside the three options is brought back into range, so 7 becomes 2. Quotes
    // are skipped because their option is fixed.
    if (!bo_->Orcamento())
        rgPedido->SetItemIndex(qBound(0, ini.ReadInteger(kSecao, u"rgPedido.ItemIndex"_s, rgPedido->ItemIndex()), 2));
    const QString ativo = ini.ReadString(kSecao, u"ActiveControl"_s, QString());
    QWidget* foco = ativo.isEmpty() ? nullptr : findChild<QWidget*>(ativo);
    // The remembered control may be hidden, disabled or unable to take the focus at this opening;
    // the code field takes its place.
    if (!foco || !foco->isVisible() || !foco->isEnabled() || foco->focusPolicy() == Qt::NoFocus)
        foco = CodDAVPV;
    foco->setFocus();
}

void TfrmPesqImpDav::done(int Resultado)
{
    // The placement is kept however the window closes (OK, Cancel, Esc, the
    // title bar).
    TIniFile ini(pidArquivo());
    const bool maximizada = isMaximized();
    // For a maximized window the size it would return to is stored, so that restoring it later
    // does not leave it as large as the screen.
    const QRect normal = maximizada ? normalGeometry() : QRect(pos(), size());
    ini.WriteInteger(kSecao, u"Width"_s, normal.width());
    ini.WriteInteger(kSecao, u"Height"_s, normal.height());
    ini.WriteInteger(kSecao, u"Left"_s, normal.x());
    ini.WriteInteger(kSecao, u"Top"_s, normal.y());
    ini.WriteInteger(kSecao, u"WindowState"_s,
                     maximizada ? kJanelaMaximizada : isMinimized() ? kJanelaMinimizada : kJanelaNormal);
    QWidget* foco = focusWidget();
    // A focused control without an object name is stored as empty text, and the next opening
    // starts in the code field.
    ini.WriteString(kSecao, u"ActiveControl"_s, foco && isAncestorOf(foco) ? foco->objectName() : QString());
    if (!bo_->Orcamento())
        ini.WriteInteger(kSecao, u"rgPedido.ItemIndex"_s, rgPedido->ItemIndex());
    // Comes last because it hides the window, while state, position and focus have to be read as
    // they were.
    QDialog::done(Resultado);
}

bool TfrmPesqImpDav::eventFilter(QObject* Objeto, QEvent* Evento)
{
    switch (Evento->type()) {
    case QEvent::FocusOut:
        // With DAVs in use the order code is always eight digits.
        if (Objeto == CodDAVPV && bo_->UtilizaDav() && !CodDAVPV->text().trimmed().isEmpty())
            CodDAVPV->setText(CodDAVPV->text().trimmed().rightJustified(8, u'0'));
        break;
    case QEvent::FocusIn:
        // Reached with Enter and no seller typed: the list opens on the
        // first seller.
        if (Objeto == NomeVendedor && ultimaTecla_ == kEnter && CodVendedor->text().trimmed().isEmpty()
            && NomeVendedor->count() > 1) {
            NomeVendedor->setCurrentIndex(1);
            NomeVendedor->showPopup();
        }
        break;
    case QEvent::KeyRelease:
        ultimaTecla_ = 0;
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Set before the key is handled, because a move of focus inside teclaFiltro delivers
        // FocusIn at once, and that branch asks whether Enter caused it. Clearing it earlier would
        // stop the seller list from opening.
        ultimaTecla_ = static_cast<quint16>(TFrmBasico::CodigoTecla(tecla));
        const bool tratada = teclaFiltro(Objeto, tecla);
        ultimaTecla_ = 0;
        // A handled key ends here. Any other goes to the control and, if ignored there, climbs to
        // keyPressEvent, which sets the code again.
        if (tratada)
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Gives the keys of single controls their meaning; true means the key is used up, false leaves it
// to the control and the dialog.
bool TfrmPesqImpDav::teclaFiltro(QObject* Objeto, QKeyEvent* Tecla)
{
    const bool enter = Tecla->key() == Qt::Key_Return || Tecla->key() == Qt::Key_Enter;
    if (Objeto == GridPedidos && enter) {
        btOkClick();
        return true;
    }
    if (Objeto == grdBuscaClientes) {
        if (enter) {
            escolheCliente();
            return true;
        }
        // Up from the first row, or with no row current, returns to the name field, so the list
        // can be left without choosing.
        if (Tecla->key() == Qt::Key_Up && grdBuscaClientes->currentRow() <= 0) {
            FrameCliente->edMostraCliente->setFocus();
            return true;
        }
        return false;
    }
    // Applies while the list is open; otherwise the name field keeps the usual handling of these
    // keys.
    if (Objeto == FrameCliente->edMostraCliente && (enter || Tecla->key() == Qt::Key_Down)
        && pnlClientes->isVisible()) {
        grdBuscaClientes->setFocus();
        if (grdBuscaClientes->rowCount() > 0 && grdBuscaClientes->currentRow() < 0)
            grdBuscaClientes->setCurrentCell(0, 0);
        return true;
    }
    // Alt+Down opens the list. The code is first matched to the name shown, and false lets the
    // combo box do the opening.
    if (Objeto == NomeVendedor && Tecla->key() == Qt::Key_Down && (Tecla->modifiers() & Qt::AltModifier)) {
        CodVendedor->setText(NomeVendedor->currentData().toString());
        return false;
    }
    if (!enter)
        return false;
    // The exit checks of the filters run when the field is left with Enter.
    bool passa = true;
    if (Objeto == CodDAVPV) {
        if (CodDAVPV->text().trimmed().isEmpty())
            return false;
        // Enter searches without leaving the field, so the padding done on FocusOut has not
        // happened yet. "123" becomes "00000123"; a code longer than eight stays whole.
        if (bo_->UtilizaDav())
            CodDAVPV->setText(CodDAVPV->text().trimmed().rightJustified(8, u'0'));
        BtConfPesqClick();
        return true;
    }
    if (Objeto == DataIni) {
        passa = validaData(DataIni, false);
    } else if (Objeto == DataFim) {
        passa = validaData(DataFim, true);
    } else if (Objeto == CodVendedor) {
        // A seller found moves on to the customer by itself.
        if (!ValidaVendedor() || !CodVendedor->text().isEmpty())
            return true;
    } else if (Objeto == CNPJCPF) {
        passa = AplicaMascaraCnpjCpf();
    } else {
        return false;
    }
    // After a failed check the focus stays, so the field can be corrected.
    if (passa)
        focusNextChild();
    return true;
}

void TfrmPesqImpDav::keyPressEvent(QKeyEvent* Evento)
{
    ultimaTecla_ = static_cast<quint16>(TFrmBasico::CodigoTecla(Evento));
    // Clears the key on each way out of the function, after any move of focus that needs to read
    // it.
    struct Solta {
        quint16& tecla;
        ~Solta() { tecla = 0; }
    } solta{ultimaTecla_};
    switch (Evento->key()) {
    case Qt::Key_Escape:
        // The first Esc clears typed filters and the results with them, a second one closes. With
        // just dates and situation set, the first already closes.
        if (FiltroInformado())
            Limpa();
        else
            reject();
        return;
    case Qt::Key_Up:
        // Up and Down walk through the fields except where they move within a list: the grid, or
        // the seller box while it is in use.
        if (!GridPedidos->hasFocus() && !NomeVendedor->view()->isVisible())
            focusPreviousChild();
        return;
    case Qt::Key_Down:
        if (!GridPedidos->hasFocus() && !NomeVendedor->hasFocus())
            focusNextChild();
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}
