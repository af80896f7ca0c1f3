/*
 * Lets the clerk search orders by period, billing state, customer and invoice number, and pick one
 * from a grid. OK checks the dates, runs the search into pedidos_ and fills the grid in the same
 * order; double click or Enter then stores the row's index and accepts. Executar reads the choice
 * through that index before the dialog is destroyed. Pesquisando marks a running search, during
 * which the dialog's key handling is held back.
 */
#include "invoicing/dialogs/searches/screens/data_pesq.h"

#include "core/screens/linha_periodo.h"
#include "invoicing/dialogs/searches/screens/periodo_pesquisa.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using periodoPesquisa::DataEmBranco;

TDataPesq::TDataPesq(QWidget* Dono) : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Acima, Dono)
{
    setObjectName(u"DataPesq"_s);
    setWindowTitle(u"Pesquisa de Pedidos"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    DataIni = new QLineEdit(this);
    DataIni->setObjectName(u"DataIni"_s);
    DataIni->setToolTip(u"Data inicial para pesquisa"_s);
    DataFim = new QLineEdit(this);
    DataFim->setObjectName(u"DataFim"_s);
    DataFim->setToolTip(u"Data final para pesquisa"_s);
    for (QLineEdit* d : {DataIni, DataFim}) {
        // With a mask the box's text keeps its slashes even when no digit was typed, so isEmpty
        // cannot detect a blank date; DataEmBranco is used for that.
        d->setInputMask(u"99/99/9999;_"_s);
        d->installEventFilter(this);
    }
    PMontaLinhaPeriodo(g, 0, this, u"Período"_s, DataIni, DataFim);
    // The captions must stay in the order of TSituacao (0, 1, 2), because the selected index is
    // cast to that enum and back.
    rgPedidos = new TRadioGroup(u"Pedidos"_s, {u"Faturados"_s, u"Não Faturados"_s, u"Ambos"_s}, 3, this);
    rgPedidos->setObjectName(u"rgPedidos"_s);
    g->addWidget(rgPedidos, 1, 0, 1, 4);
    frameCliente = new TFreCliente(this);
    frameCliente->setObjectName(u"frameCliente"_s);
    g->addWidget(frameCliente, 2, 0, 1, 4);
    edtNumNf = new QLineEdit(this);
    edtNumNf->setObjectName(u"edtNumNf"_s);
    edtNumNf->setMaxLength(10);
    edtNumNf->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtNumNf));
    g->addWidget(new QLabel(u"Nota Fiscal"_s, this), 3, 0);
    g->addWidget(edtNumNf, 3, 1);
    l->addLayout(g);
    frameCliente->edCodCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), frameCliente->edCodCliente));

    auto* botoes = new QHBoxLayout;
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnOK = new QPushButton(u"&OK"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    botoes->addStretch();
    for (QPushButton* b : {btnLimpar, btnCancelar, btnOK}) {
        // Auto-default is turned off so that Enter moves through the boxes or picks a row instead
        // of pressing a button.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    l->addLayout(botoes);

    GridPedidoC = new QTableWidget(0, 7, this);
    GridPedidoC->setObjectName(u"GridPedidoC"_s);
    GridPedidoC->setHorizontalHeaderLabels({u"Pedido"_s, u"Data"_s, u"Cliente"_s, u"Nome"_s, u"Total"_s,
                                            u"N.F."_s, u"Série"_s});
    GridPedidoC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPedidoC->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidoC->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPedidoC->verticalHeader()->hide();
    GridPedidoC->installEventFilter(this);
    // The grid stays hidden until a search finds something.
    GridPedidoC->hide();
    l->addWidget(GridPedidoC);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(u"lblStatus"_s);
    l->addWidget(lblStatus);

    // The customer is optional and a blocked one is accepted.
    frameCliente->Configura(TConexao::get()->GetConexao(), btnOK, false, &ultimaTecla_);

    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(GridPedidoC, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
}

bool TDataPesq::Executar(QString& CodEmpresa, QString& CodPedido)
{
    TDataPesq dialogo;
    // On cancel the caller's two variables are left untouched.
    if (dialogoModal::executar(dialogo) != QDialog::Accepted || !dialogo.Escolhido())
        return false;
    CodEmpresa = dialogo.Escolhido()->CodEmpresa;
    CodPedido = dialogo.Escolhido()->CodPedido;
    return true;
}

const TDataPesqBO::TPedidoPesquisado* TDataPesq::Escolhido() const
{
    // The pointer leads into pedidos_, so it is valid only until the next search or the end of the
    // dialog. It is null while nothing is chosen.
    return escolhido_ >= 0 && escolhido_ < pedidos_.size() ? &pedidos_.at(escolhido_) : nullptr;
}

void TDataPesq::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    Cancelado = false;
    // Each showing starts with both dates on the session's movement date, a period of one day.
    DataIni->setText(ValoresLogin().DataMovimento);
    DataFim->setText(ValoresLogin().DataMovimento);
    rgPedidos->SetItemIndex(static_cast<int>(TDataPesqBO::TSituacao::Ambos));
    DataIni->setFocus();
}

bool TDataPesq::verificaData(QLineEdit* Data)
{
    // Both boxes are passed along with the one being checked, so the check has the whole period at
    // hand.
    return periodoPesquisa::Verifica(DataIni, DataFim, Data, u"Data Inicial"_s, u"Data Final"_s, true);
}

void TDataPesq::btnLimparClick()
{
    DataIni->clear();
    DataFim->clear();
    edtNumNf->clear();
    frameCliente->edCodCliente->clear();
    frameCliente->edMostraCliente->clear();
    rgPedidos->SetItemIndex(static_cast<int>(TDataPesqBO::TSituacao::Ambos));
    // The clearing also runs while the dialog is closing, so focus is moved only if the box can
    // take it.
    if (DataIni->isEnabled() && DataIni->isVisible())
        DataIni->setFocus();
}

void TDataPesq::btnCancelarClick()
{
    Cancelado = true;
    btnLimparClick();
    reject();
}

void TDataPesq::btnOKClick()
{
    // The destructor ends the search state on every way out: a bad date, an empty result, or an
    // exception from the database. Without it the OK button could stay disabled and the keys
    // ignored.
    struct TFimPesquisa {
        TDataPesq& d;
        ~TFimPesquisa()
        {
            d.Pesquisando = false;
            d.btnOK->setEnabled(true);
        }
    } fim{*this};
    Pesquisando = true;
    btnOK->setEnabled(false);
    // The second date is checked only when the first passes, so one problem is reported at a time.
    // Leaving here keeps the previous results and grid as they were.
    if (!verificaData(DataIni) || !verificaData(DataFim))
        return;
    TDataPesqBO::TFiltro filtro;
    filtro.Inicio = formatoBR::lerData(DataIni->text());
    filtro.Fim = formatoBR::lerData(DataFim->text());
    // An index of -1, no option selected, is taken as 2, which is Ambos.
    filtro.Situacao = static_cast<TDataPesqBO::TSituacao>(rgPedidos->ItemIndex() < 0 ? 2 : rgPedidos->ItemIndex());
    filtro.CodCliente = frameCliente->edCodCliente->text();
    filtro.NumNf = edtNumNf->text();
    pedidos_ = TDataPesqBO(TConexao::get()->GetConexao()).Pesquisa(sessaoAtual::codigoFilial(), filtro);
    // The list has just been replaced, so an index into the old one must not survive.
    escolhido_ = -1;
    if (pedidos_.isEmpty()) {
        GridPedidoC->hide();
        lblStatus->clear();
        TMessageUtil::MostrarAlerta(u"Não existem pedidos cadastrados!"_s);
        btnLimparClick();
        return;
    }
    GridPedidoC->setRowCount(static_cast<int>(pedidos_.size()));
    for (int i = 0; i < pedidos_.size(); ++i) {
        const auto& p = pedidos_.at(i);
        const QStringList celulas = {p.CodPedido,  formatoBR::data(p.DataPedido.date()),
                                     p.CodCliente, p.Nome,
                                     formatoBR::numero(p.TotalPedido, 2), p.NumNf,
                                     p.Serie};
        // Seven cells are shown for each order. The branch code and the billed flag stay only in
        // pedidos_, from which Executar takes the branch.
        for (int c = 0; c < celulas.size(); ++c)
            GridPedidoC->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
        GridPedidoC->item(i, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblStatus->setText(
        u"Pesquisa - Clique duas vezes ou pressione ENTER para selecionar o registro a ser trabalhado."_s);
    GridPedidoC->show();
    GridPedidoC->setEnabled(true);
    // Selecting the first row and giving the grid the focus lets Enter choose straight away.
    GridPedidoC->setCurrentCell(0, 0);
    GridPedidoC->setFocus();
}

void TDataPesq::escolhe()
{
    const int linha = GridPedidoC->currentRow();
    if (linha < 0 || linha >= pedidos_.size())
        return;
    escolhido_ = linha;
    // This clears the filter boxes but not pedidos_, so the index stored above still leads to the
    // order when Executar reads it.
    btnLimparClick();
    accept();
}

void TDataPesq::keyPressEvent(QKeyEvent* Evento)
{
    // Recorded before any return, because the customer frame was given the address of this field
    // and may read the last key from it.
    ultimaTecla_ = static_cast<quint16>(Evento->key());
    if (Pesquisando)
        return;
    // Escape is handled here and never reaches the base class. While either date is filled it only
    // clears the filters and returns to the first box; with both dates blank it cancels the
    // dialog.
    if (Evento->key() != Qt::Key_Escape) {
        TDialogoTeclas::keyPressEvent(Evento);
        return;
    }
    if (DataEmBranco(DataIni) && DataEmBranco(DataFim)) {
        btnCancelarClick();
    } else {
        btnLimparClick();
        DataIni->setFocus();
    }
}

bool TDataPesq::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const int tecla = static_cast<QKeyEvent*>(Evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (Objeto == GridPedidoC && enter) {
        escolhe();
        return true;
    }
    if ((Objeto == DataIni || Objeto == DataFim) && enter && !Pesquisando) {
        // The key press is consumed below and won't reach keyPressEvent, so the last key has to be
        // recorded here too.
        ultimaTecla_ = static_cast<quint16>(tecla);
        if (verificaData(static_cast<QLineEdit*>(Objeto)))
            focusNextChild();
        // Consumed even when the date is wrong: the focus then isn't advanced, and the dialog's
        // own Enter handling doesn't run for the same key.
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
