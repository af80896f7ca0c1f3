/*
 * Runs a modal dialog in which the user searches exchanges by client, period and order type, marks
 * some of them and confirms, and hands the caller the resulting document, type and ids. The rows
 * and the marks used on confirmation live in bo_, and the grid is redrawn from bo_.Linhas() by
 * mostraLinhas, so grid row i stands for element i of that list. bo_.Aberta() separates two
 * states: filters editable with no search open, or filters locked over a result. A search moves to
 * the second state and Cancelar back to the first. btnOkClick stores the outcome in resultado_,
 * which the static SelecionaTrocas reads once the dialog has closed.
 */
#include "invoicing/entrydialogs/selection/screens/frm_selecao_de_trocas.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/linha_periodo.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace selecaoTrocasTela {

// An untouched masked field still returns its separators, as "//", so a plain isEmpty() would take
// it for filled.
bool dataVazia(const QString& Texto)
{
    // QString::remove edits in place, hence the copy of the const parameter.
    QString t = Texto;
    return t.remove(u'/').remove(u'_').trimmed().isEmpty();
}

// Closes a menu text: 51 becomes "51". with the quotes and the full stop included.
QString aspas(const QString& Valor) { return u"\""_s + Valor + u"\"."_s; }

}  // namespace selecaoTrocasTela

using namespace selecaoTrocasTela;

TFrmSelecaoDeTrocas::TFrmSelecaoDeTrocas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOper,
                                         QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), bo_(Conexao, CodEmpresa, CodOper)
{
    setObjectName(u"FrmSelecaoDeTrocas"_s);
    setWindowTitle(u"Seleção de Trocas"_s);
    resize(900, 560);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    vCliente = new TFreCliente(this);
    vCliente->setObjectName(u"vCliente"_s);
    g->addWidget(vCliente, 0, 0, 1, 4);
    edtDataIni = new QLineEdit(this);
    edtDataIni->setObjectName(u"edtDataIni"_s);
    edtDataFim = new QLineEdit(this);
    edtDataFim->setObjectName(u"edtDataFim"_s);
    // The filter lets eventFilter see Enter in a date field before the field or the dialog handles
    // it.
    for (QLineEdit* d : {edtDataIni, edtDataFim}) {
        d->setInputMask(u"99/99/9999;_"_s);
        d->installEventFilter(this);
    }
    PMontaLinhaPeriodo(g, 1, this, u"Período"_s, edtDataIni, edtDataFim);
    grpTipoPedido = new QGroupBox(u"Tipo pedido"_s, this);
    grpTipoPedido->setObjectName(u"grpTipoPedido"_s);
    auto* tipos = new QHBoxLayout(grpTipoPedido);
    const auto marca = [&](const QString& Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, grpTipoPedido);
        c->setObjectName(Nome);
        tipos->addWidget(c);
        return c;
    };
    chkNotaFiscal = marca(u"chkNotaFiscal"_s, u"51 - Nota Fiscal"_s);
    chkPedido = marca(u"chkPedido"_s, u"55 - Pedido"_s);
    chkEcfNfce = marca(u"chkEcfNfce"_s, u"56 - ECF / NFC-e"_s);
    chkOS = marca(u"chkOS"_s, u"65 - O.S."_s);
    g->addWidget(grpTipoPedido, 2, 0, 1, 4);
    btnPesquisar = new QPushButton(u"&Pesquisar"_s, this);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    btnInfor = new QPushButton(u"?"_s, this);
    btnInfor->setObjectName(u"btnInfor"_s);
    g->addWidget(btnPesquisar, 2, 4);
    g->addWidget(btnInfor, 2, 5);
    l->addLayout(g);

    // The column order is shared with the value list in mostraLinhas and with bo_.Ordena, which
    // receives the clicked column number. Column 0 has no title because it holds the check mark.
    grdTrocas = new QTableWidget(0, 7, this);
    grdTrocas->setObjectName(u"grdTrocas"_s);
    grdTrocas->setHorizontalHeaderLabels({QString(), u"Tipo"_s, u"Documento de Origem"_s, u"Cliente Original"_s,
                                          u"Quantidade Itens"_s, u"Código Cliente"_s, u"Código Troca"_s});
    grdTrocas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTrocas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTrocas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTrocas->horizontalHeader()->setStretchLastSection(true);
    // With this policy the grid emits customContextMenuRequested, which opens popTrocas below.
    grdTrocas->setContextMenuPolicy(Qt::CustomContextMenu);
    grdTrocas->installEventFilter(this);
    l->addWidget(grdTrocas, 1);
    auto* credito = new QHBoxLayout;
    credito->addWidget(new QLabel(u"Cliente de Crédito:"_s, this));
    lblClienteCredito = new QLabel(this);
    lblClienteCredito->setObjectName(u"lblClienteCredito"_s);
    credito->addWidget(lblClienteCredito, 1);
    l->addLayout(credito);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // Buttons in a QDialog are auto-default, so Enter could click one of them. Here Enter belongs
    // to the date fields and the grid.
    for (QPushButton* b : {btnPesquisar, btnInfor, btnOk, btnCancelar, btnSair})
        b->setAutoDefault(false);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);

    popTrocas = new QMenu(this);
    popTrocas->setObjectName(u"popTrocas"_s);
    mnuMarcaTodos = popTrocas->addAction(u"Marca Todos"_s);
    mnuMesmoCliente = popTrocas->addAction(u"Do mesmo cliente"_s);
    mnuMesmoTipo = popTrocas->addAction(u"Do mesmo tipo"_s);
    mnuMesmaTroca = popTrocas->addAction(u"Mesma troca"_s);
    mnuMesmoDocumento = popTrocas->addAction(u"Mesmo docto. de origem"_s);
    using C = TSelecaoTrocasBO::Criterio;
    connect(mnuMarcaTodos, &QAction::triggered, this, [this] { MarcaPorCriterio(C::Todos); });
    connect(mnuMesmoCliente, &QAction::triggered, this, [this] { MarcaPorCriterio(C::Cliente); });
    connect(mnuMesmoTipo, &QAction::triggered, this, [this] { MarcaPorCriterio(C::Tipo); });
    connect(mnuMesmaTroca, &QAction::triggered, this, [this] { MarcaPorCriterio(C::Troca); });
    connect(mnuMesmoDocumento, &QAction::triggered, this, [this] { MarcaPorCriterio(C::Documento); });
    // The menu is prepared before it opens because its texts and visible items depend on the
    // current row. Ponto is relative to the viewport, not to the whole table, so the viewport does
    // the mapping.
    connect(grdTrocas, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        PreparaMenu();
        popTrocas->exec(grdTrocas->viewport()->mapToGlobal(Ponto));
    });

    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmSelecaoDeTrocas::btnPesquisarClick);
    connect(btnOk, &QPushButton::clicked, this, &TFrmSelecaoDeTrocas::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmSelecaoDeTrocas::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInfor, &QPushButton::clicked, this, &TFrmSelecaoDeTrocas::btnInforClick);
    connect(grdTrocas, &QTableWidget::cellDoubleClicked, this, [this] { grdTrocasDblClick(); });
    connect(grdTrocas, &QTableWidget::currentCellChanged, this, [this] { mostraClienteCredito(); });
    // Sorting is done in bo_ and then redrawn. If the table widget sorted its own items, row
    // numbers would no longer match bo_.Linhas(), and marking would hit the wrong exchange.
    connect(grdTrocas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        bo_.Ordena(Coluna);
        mostraLinhas();
    });

    // vCliente receives the address of ultimaTecla_, so keyPressEvent has to keep that member up
    // to date.
    vCliente->Configura(Conexao, btnPesquisar, false, &ultimaTecla_);
    // Disabling the group also disables its four check boxes. They stay disabled even when
    // habilitaFiltros enables them one by one, because a Qt child cannot be enabled inside a
    // disabled parent.
    grpTipoPedido->setEnabled(!bo_.SemOrigem());
    btnOk->setEnabled(false);
}

TFrmSelecaoDeTrocas::~TFrmSelecaoDeTrocas() = default;

std::unique_ptr<TPedidoc> TFrmSelecaoDeTrocas::SelecionaTrocas(int& Tipo, QStringList& Ids, const QString& CodOper)
{
    return SelecionaTrocas(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial(), Tipo, Ids, CodOper);
}

// Returns null when the dialog is not accepted or yields no document, and then Tipo and Ids keep
// the caller's values. Otherwise both are replaced and the caller owns the document.
std::unique_ptr<TPedidoc> TFrmSelecaoDeTrocas::SelecionaTrocas(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                               int& Tipo, QStringList& Ids, const QString& CodOper)
{
    try {
        TFrmSelecaoDeTrocas tela(Conexao, CodEmpresa, CodOper);
        if (dialogoModal::executar(tela) != QDialog::Accepted || !tela.resultado_ || !tela.resultado_->Documento)
            return nullptr;
        Ids.clear();
        // The copy ends at the first empty id or at kMaximoIds: from "A", "", "B" only "A" is
        // passed on.
        for (const QString& id : tela.resultado_->Ids) {
            if (id.isEmpty() || Ids.size() >= TSelecaoTrocasBO::kMaximoIds)
                break;
            Ids << id;
        }
        Tipo = tela.resultado_->Tipo;
        // The move is required because a unique_ptr held in a member cannot be copied, and the
        // document must outlive tela.
        return std::move(tela.resultado_->Documento);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Reads the fields anew at each call. btnOkClick calls it too, and gets the filters of the search
// because the fields are locked while a result is open.
TSelecaoTrocasBO::TFiltros TFrmSelecaoDeTrocas::filtros() const
{
    TSelecaoTrocasBO::TFiltros f;
    f.CodCliente = vCliente->edCodCliente->text().trimmed();
    // A date that cannot be read becomes an open limit. These limits match the ones validaData
    // writes into blank fields, so keep both pairs equal.
    f.DataIni = conversaoTexto::lerData(edtDataIni->text()).value_or(QDate(1950, 1, 1));
    f.DataFim = conversaoTexto::lerData(edtDataFim->text()).value_or(QDate(2999, 12, 31));
    const std::pair<QCheckBox*, QString> tipos[] = {
        {chkNotaFiscal, u"51"_s}, {chkPedido, u"55"_s}, {chkEcfNfce, u"56"_s}, {chkOS, u"65"_s}};
    // Checked boxes add their codes in table order: Nota Fiscal and O.S. give 51 and 65. With no
    // box checked the list stays empty.
    for (const auto& [c, t] : tipos)
        if (c->isChecked())
            f.Tipos << t;
    return f;
}

bool TFrmSelecaoDeTrocas::validaData(bool Inicial)
{
    QString ini = edtDataIni->text(), fim = edtDataFim->text();
    // data refers to ini or fim, so the string the checks leave there is what goes back to the
    // field, on failure as well.
    QString& data = Inicial ? ini : fim;
    QLineEdit* campo = Inicial ? edtDataIni : edtDataFim;
    // A blank date searches from the first or up to the last day the
    // program knows, and the field shows it.
    if (dataVazia(data))
        data = Inicial ? u"01/01/1950"_s : u"31/12/2999"_s;
    else if (!FValidaPeriodo(ini, fim, true, true, u"Data Inicial"_s, u"Data Final"_s,
                             Inicial ? u"Ini"_s : u"Fim"_s, edtDataIni, edtDataFim)) {
        campo->setText(data);
        return false;
    }
    campo->setText(data);
    return true;
}

// The order matters: a blank start date has already been filled with 01/01/1950 when the end date
// is checked against it. If the start date fails, the end date is not checked.
bool TFrmSelecaoDeTrocas::validaDatas() { return validaData(true) && validaData(false); }

// Call it after bo_ has been opened or closed, because the state of btnOk comes from bo_ and not
// from Habilitar.
void TFrmSelecaoDeTrocas::habilitaFiltros(bool Habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{vCliente->edCodCliente, vCliente->edMostraCliente,
                                                      vCliente->lbCliente, edtDataIni, edtDataFim, btnPesquisar,
                                                      btnInfor, chkNotaFiscal, chkPedido, chkEcfNfce, chkOS})
        w->setEnabled(Habilitar);
    // Leaving and cancelling stay possible in both states; with the filters locked, Cancelar is
    // the way back to them.
    btnSair->setEnabled(true);
    btnCancelar->setEnabled(true);
    btnOk->setEnabled(bo_.Aberta() && !bo_.Linhas().isEmpty());
}

void TFrmSelecaoDeTrocas::btnPesquisarClick()
{
    // A blank client is accepted and goes to the search as an empty code; only a typed one has to
    // pass Valida.
    if (!vCliente->edCodCliente->text().trimmed().isEmpty() && !vCliente->Valida())
        return;
    if (!validaDatas())
        return;
    // The filters are locked only after the search succeeds, so after an error the user can
    // correct them and try again.
    try {
        bo_.Pesquisa(filtros());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    habilitaFiltros(false);
    mostraLinhas();
    if (bo_.Linhas().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não existem registros para essa consulta."_s);
        // The filters are already locked here, so an empty result must go through the cancel path
        // to unlock them. That also clears what was typed.
        btnCancelarClick();
        return;
    }
    // Space and Enter act on the exchanges only while the grid has the focus.
    grdTrocas->setFocus();
}

void TFrmSelecaoDeTrocas::btnCancelarClick()
{
    vCliente->edCodCliente->clear();
    vCliente->edMostraCliente->clear();
    edtDataIni->clear();
    edtDataFim->clear();
    for (QCheckBox* c : {chkNotaFiscal, chkPedido, chkEcfNfce, chkOS})
        c->setChecked(false);
    // Closing comes before the next two calls because both read bo_ to fill the grid and to set
    // btnOk.
    bo_.Fecha();
    mostraLinhas();
    habilitaFiltros(true);
    // Must follow habilitaFiltros(true), since a disabled widget cannot take the focus.
    vCliente->edCodCliente->setFocus();
}

void TFrmSelecaoDeTrocas::btnInforClick()
{
    TMessageUtil::MostrarInformacao(
        u"Para trocas de pedido tipo 55 serão listadas apenas aquelas\rque foram feitas com o parâmetro "
        "\"Movimentação de estoque\" \r(localizado nas configurações de troca) estando marcado \rpara: "
        "\"Emissão NF de devolução\"."_s);
}

void TFrmSelecaoDeTrocas::mostraLinhas()
{
    const auto& linhas = bo_.Linhas();
    // Read before the rebuild, so the user stays on the same row number. After a sort that row may
    // show another exchange.
    const int atual = grdTrocas->currentRow();
    {
        // Rebuilding the grid can change the current cell, which would call mostraClienteCredito
        // halfway through. The blocker holds the signals back, and the label is updated once at
        // the end.
        const QSignalBlocker bloqueio(grdTrocas);
        grdTrocas->setRowCount(static_cast<int>(linhas.size()));
        for (int i = 0; i < linhas.size(); ++i) {
            const auto& t = linhas[i];
            const QStringList valores{QString(), t.Tipodocto, t.Documento, t.Cliente,
                                      formatoBR::numero(t.Qtitens, 2), t.Codclienteorigem, t.Idtroca};
            // setItem takes ownership of the new item and deletes the one it replaces.
            for (int c = 0; c < valores.size(); ++c)
                grdTrocas->setItem(i, c, new QTableWidgetItem(valores[c]));
            grdTrocas->item(i, 0)->setCheckState(t.Marcado ? Qt::Checked : Qt::Unchecked);
        }
        // A row that no longer exists falls back to the first: with row 7 current and 5 rows left,
        // row 0 is chosen.
        if (!linhas.isEmpty())
            grdTrocas->setCurrentCell(atual >= 0 && atual < linhas.size() ? atual : 0, 1);
    }
    btnOk->setEnabled(bo_.Aberta() && !linhas.isEmpty());
    mostraClienteCredito();
}

// currentRow() is -1 when no row is current; the label is then emptied.
void TFrmSelecaoDeTrocas::mostraClienteCredito()
{
    const int l = grdTrocas->currentRow();
    lblClienteCredito->setText(l >= 0 && l < bo_.Linhas().size() ? bo_.Linhas()[l].Clientecredito : QString());
}

// Serves both double click and Space. The mark is switched in bo_ and the grid redrawn from it,
// whatever Alterna returns.
void TFrmSelecaoDeTrocas::grdTrocasDblClick()
{
    if (!bo_.Alterna(grdTrocas->currentRow()))
        grdTrocas->setFocus();
    mostraLinhas();
}

// The current row goes along with the criterion. The whole grid is redrawn because marks may
// change on many rows.
void TFrmSelecaoDeTrocas::MarcaPorCriterio(TSelecaoTrocasBO::Criterio Qual)
{
    bo_.MarcaPorCriterio(Qual, grdTrocas->currentRow());
    mostraLinhas();
}

void TFrmSelecaoDeTrocas::PreparaMenu()
{
    const int l = grdTrocas->currentRow();
    const bool comDocumento =
        l >= 0 && l < bo_.Linhas().size() && !bo_.Linhas()[l].Documento.trimmed().isEmpty();
    for (QAction* a : {mnuMesmoTipo, mnuMesmaTroca, mnuMesmoDocumento, mnuMesmoCliente})
        a->setVisible(comDocumento);
    // Besides skipping the texts of hidden items, this return protects the index below, as l may
    // be -1.
    if (!comDocumento)
        return;
    const auto& t = bo_.Linhas()[l];
    mnuMesmoTipo->setText(u"Marca todos do tipo "_s + aspas(t.Tipodocto));
    mnuMesmaTroca->setText(u"Marca todos da troca "_s + aspas(t.Idtroca));
    mnuMesmoDocumento->setText(u"Marca todos do documento "_s + aspas(t.Documento));
    mnuMesmoCliente->setText(u"Marca todos do cliente "_s + aspas(t.Codclienteorigem));
}

void TFrmSelecaoDeTrocas::btnOkClick()
{
    // Enter in the grid calls this method directly, so the disabled state of btnOk is not enough
    // to stop it.
    if (!bo_.Aberta())
        return;
    try {
        auto r = bo_.Confirma(filtros());
        // An empty result means nothing was confirmed: the dialog stays open and the rows are
        // drawn again from bo_.
        if (!r) {
            mostraLinhas();
            grdTrocas->setFocus();
            return;
        }
        // Stored before accept(), because SelecionaTrocas reads resultado_ as soon as the modal
        // loop ends.
        resultado_ = std::move(r);
        accept();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmSelecaoDeTrocas::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Returning true consumes the key, so neither the watched widget nor the dialog's keyPressEvent
// receives it.
bool TFrmSelecaoDeTrocas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (Objeto == grdTrocas) {
        // Ctrl+Delete is swallowed so that it has no effect in the grid.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            return true;
        if (enter) {
            btnOkClick();
            return true;
        }
        // Consumed so that the table's own handling of Space does not run as well.
        if (k->key() == Qt::Key_Space) {
            grdTrocasDblClick();
            return true;
        }
        return QDialog::eventFilter(Objeto, Evento);
    }
    // Enter checks the field being left and moves on only if it is valid. The key is consumed in
    // both cases, so a rejected date keeps the focus.
    if (enter && (Objeto == edtDataIni || Objeto == edtDataFim)) {
        if (validaData(Objeto == edtDataIni))
            focusNextChild();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void TFrmSelecaoDeTrocas::keyPressEvent(QKeyEvent* Evento)
{
    // The cast keeps the low 16 bits, so Qt::Key_Return, 0x01000004, is stored as 4.
    ultimaTecla_ = static_cast<quint16>(Evento->key());
    switch (Evento->key()) {
    // Escape works in two steps: with a result open it returns to the filters, and pressed again
    // it closes the dialog.
    case Qt::Key_Escape:
        if (bo_.Aberta())
            btnCancelarClick();
        else
            reject();
        return;
    // Up and Down walk through the fields like Shift+Tab and Tab, except in the grid, where they
    // are left for moving between rows.
    case Qt::Key_Up:
        if (focusWidget() != grdTrocas) {
            focusPreviousChild();
            return;
        }
        break;
    case Qt::Key_Down:
        if (focusWidget() != grdTrocas) {
            focusNextChild();
            return;
        }
        break;
    default:
        break;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}
