/*
 * Shows the contingency NF-e in a grid, lets the clerk mark them and has TContingenciaNFeBO
 * transmit them. notas_ holds the rows and their marks; the grid is only redrawn from it, so
 * changes go to notas_ first and mostraNotas follows. The value of Gauge doubles as the busy flag:
 * other than 0, it blocks marking and closing. direta_ selects the mode without buttons, in which
 * TransmissaoDireta loads, transmits and closes by itself.
 */
#include "invoicing/dialogs/electronic/screens/contingencia_nfe.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The progress callback uses Gauge and lblTransmissao, which the body creates later, so it must
// not be called while the BO is being constructed.
TFContingenciaNFE::TFContingenciaNFE(TNotasPendentes Pendentes, QWidget* Dono)
    : QDialog(Dono),
      pendentes_(std::move(Pendentes)),
      bo_(std::make_unique<TContingenciaNFeBO>(TConexao::get()->GetConexao(), [this](int p) { progresso(p); }))
{
    setObjectName(u"FContingenciaNFE"_s);
    setWindowTitle(u"Transmissão NF-e em Contingência"_s);
    auto* layout = new QVBoxLayout(this);
    grdNFe = new QTableWidget(0, 6, this);
    grdNFe->setObjectName(u"grdNFe"_s);
    grdNFe->setHorizontalHeaderLabels(
        {QString(), u"Status"_s, u"Número NF"_s, u"Série"_s, u"Data Emissão"_s, u"Chave Acesso"_s});
    grdNFe->setColumnWidth(0, 25);
    grdNFe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNFe->setSelectionMode(QAbstractItemView::NoSelection);
    grdNFe->verticalHeader()->hide();
    grdNFe->horizontalHeader()->setStretchLastSection(true);
    grdNFe->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses go to the focused grid, not to the dialog, so the keys for marking have to be
    // caught by a filter.
    grdNFe->installEventFilter(this);
    chkSelecionaTodos = new QCheckBox(u"Selecionar todos"_s, this);
    chkSelecionaTodos->setObjectName(u"chkSelecionaTodos"_s);
    btnTransmitir = new QPushButton(u"Transmitir"_s, this);
    btnTransmitir->setObjectName(u"btnTransmitir"_s);
    btnStatusNfe = new QPushButton(u"Status NF-e"_s, this);
    btnStatusNfe->setObjectName(u"btnStatusNfe"_s);
    btnStatusNfe->setToolTip(u"Pesquisa de Notas Fiscais Pendentes para a Sefaz."_s);
    btnStatusNfe->hide();
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton* b : {btnTransmitir, btnStatusNfe, BtSair})
        b->setAutoDefault(false);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(u"Gauge"_s);
    // Step 0 means idle. QProgressBar ignores values outside its range, so a step above 5 would
    // leave the bar where it was.
    Gauge->setRange(0, 5);
    Gauge->setValue(0);
    lblTransmissao = new QLabel(u"Transmitindo, aguarde..."_s, this);
    lblTransmissao->setObjectName(u"lblTransmissao"_s);
    lblTransmissao->hide();
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkSelecionaTodos);
    botoes->addStretch();
    botoes->addWidget(btnStatusNfe);
    botoes->addWidget(btnTransmitir);
    botoes->addWidget(BtSair);
    layout->addWidget(grdNFe, 1);
    layout->addWidget(lblTransmissao);
    layout->addWidget(Gauge);
    layout->addLayout(botoes);
    resize(720, 360);

    connect(btnTransmitir, &QPushButton::clicked, this, [this] { transmitirClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::close);
    // Uses clicked, not toggled: the setChecked calls in alternaMarca and transmitirClick must not
    // set off marcaTodas and overwrite single marks.
    connect(chkSelecionaTodos, &QCheckBox::clicked, this, [this](bool Marcar) { marcaTodas(Marcar); });
    connect(grdNFe, &QTableWidget::cellDoubleClicked, this, [this] { alternaMarca(); });
    connect(btnStatusNfe, &QPushButton::clicked, this, [this] {
        guardaDialogo([this] {
            if (pendentes_)
                pendentes_(true);
        });
    });
    connect(grdNFe, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        QMenu menu(this);
        QAction* copiar = menu.addAction(u"Copiar Chave de Acesso"_s);
        // The position arrives in viewport coordinates, hence the mapping through the viewport. A
        // dismissed menu returns null, which never equals copiar.
        if (menu.exec(grdNFe->viewport()->mapToGlobal(Ponto)) == copiar && grdNFe->currentRow() >= 0)
            QGuiApplication::clipboard()->setText(notas_.value(grdNFe->currentRow()).ChaveAcesso);
    });
}

TFContingenciaNFE::~TFContingenciaNFE() = default;

void TFContingenciaNFE::Executar(int Modo, TNotasPendentes Pendentes)
{
    if (Modo != 1 && Modo != 2)
        return;
    TFContingenciaNFE tela(std::move(Pendentes));
    // The direct mode shows the window itself and has finished when the call returns, so no modal
    // loop is started.
    if (Modo == 2) {
        tela.TransmissaoDireta();
        return;
    }
    dialogoModal::executar(tela);
}

void TFContingenciaNFE::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // In direct mode TransmissaoDireta loads the list after show(); without this return it would
    // be loaded twice.
    if (direta_)
        return;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    guardaDialogo([this] { carregaNotas(); });
    if (btnTransmitir->isEnabled())
        btnTransmitir->setFocus();
    bool pendentes = false;
    try {
        // False asks whether there are pending invoices without opening their list. With no
        // function given, or when it throws, the button stays hidden.
        pendentes = pendentes_ && pendentes_(false);
    } catch (const std::exception&) {
        pendentes = false;
    }
    btnStatusNfe->setVisible(pendentes);
    btnStatusNfe->setEnabled(pendentes);
}

void TFContingenciaNFE::carregaNotas()
{
    notas_ = bo_->CarregaNotas();
    mostraNotas();
    btnTransmitir->setEnabled(!notas_.isEmpty());
    chkSelecionaTodos->setEnabled(btnTransmitir->isEnabled());
}

void TFContingenciaNFE::mostraNotas()
{
    // Existing cells are reused and only their content changes. The order of the texts must follow
    // the six header labels, with the mark in column 0, where it is also kept as a bool under
    // UserRole.
    grdNFe->setRowCount(notas_.size());
    for (int i = 0; i < notas_.size(); ++i) {
        const TNotaContingencia& n = notas_.at(i);
        // A processed row shows as marked whatever its mark.
        const bool marcada = n.Marcada || !n.Pendente();
        const QStringList textos = {marcada ? u"☑"_s : u"☐"_s, n.Status, n.NumNF, n.Serie,
                                    formatoBR::data(n.DtEmissao.date()), n.ChaveAcesso};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = grdNFe->item(i, c);
            if (!celula) {
                celula = new QTableWidgetItem;
                grdNFe->setItem(i, c, celula);
            }
            celula->setText(textos.at(c));
            celula->setData(Qt::UserRole, c == 0 ? QVariant(marcada) : QVariant());
        }
    }
}

// Sets the controls without looking at the list, so verificaPendentes has to run after a call with
// true.
void TFContingenciaNFE::habilitaControles(bool Habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnTransmitir, chkSelecionaTodos, BtSair})
        w->setEnabled(Habilitar);
}

void TFContingenciaNFE::verificaPendentes()
{
    // An unmarked or a pending invoice keeps the controls on. With one row sent and another
    // unmarked they stay enabled; with all rows marked and processed, or an empty list, they go
    // off.
    const bool algum = std::any_of(notas_.begin(), notas_.end(), [](const TNotaContingencia& n) {
        return !n.Marcada || n.Pendente();
    });
    if (!algum) {
        btnTransmitir->setEnabled(false);
        chkSelecionaTodos->setEnabled(false);
    }
}

void TFContingenciaNFE::alternaMarca()
{
    const int linha = grdNFe->currentRow();
    // Marks are frozen while a transmission is under way, because the BO is working on the same
    // list.
    if (Gauge->value() != 0 || linha < 0 || linha >= notas_.size())
        return;
    notas_[linha].Marcada = !notas_[linha].Marcada;
    mostraNotas();
    // Processed rows do not count here. With one row marked, one processed and one pending but
    // unmarked, the box is clear; marking the last one checks it.
    const bool todas = std::none_of(notas_.begin(), notas_.end(), [](const TNotaContingencia& n) {
        return !n.Marcada && n.Pendente();
    });
    chkSelecionaTodos->setChecked(todas);
}

void TFContingenciaNFE::marcaTodas(bool Marcar)
{
    // Processed rows get the mark as well; the count in transmitirClick therefore tests Pendente()
    // too.
    for (TNotaContingencia& n : notas_)
        n.Marcada = Marcar;
    mostraNotas();
}

void TFContingenciaNFE::transmitirClick()
{
    habilitaControles(false);
    // Counts what will really be sent: three marked rows, one of them processed, give 2, and the
    // clerk is asked to confirm. Refusing sends nothing and goes on to the common ending.
    const auto marcadas = std::count_if(notas_.begin(), notas_.end(), [](const TNotaContingencia& n) {
        return n.Marcada && n.Pendente();
    });
    if (marcadas == 0) {
        habilitaControles(true);
        TMessageUtil::MostrarInformacao(u"Escolha uma nota fiscal para transmitir."_s, btnTransmitir);
        return;
    }
    if (marcadas == 1) {
        if (transmiteNotas(true))
            TMessageUtil::MostrarInformacao(u"Transmissão realizada com sucesso."_s);
    } else if (TMessageUtil::Perguntar(u"Mais de um documento foi selecionado, o processo de \rtransmissão pode "
                                       "demorar, deseja continuar?"_s)) {
        if (transmiteNotas(true))
            TMessageUtil::MostrarInformacao(u"Transmissão das notas realizadas com sucesso."_s);
    }
    // The order matters: everything is enabled first, then verificaPendentes switches off what has
    // no more use.
    habilitaControles(true);
    verificaPendentes();
    chkSelecionaTodos->setChecked(false);
}

bool TFContingenciaNFE::transmiteNotas(bool SoMarcadas)
{
    // Set only when TransmiteNotas returns, so a pass cut short by an exception counts as failed.
    bool ok = false;
    guardaDialogo([&] {
        // Redraws from its destructor, so that statuses changed before an exception also reach the
        // grid.
        struct Mostra {
            TFContingenciaNFE* tela;
            ~Mostra() { tela->mostraNotas(); }
        } mostra{this};
        ok = bo_->TransmiteNotas(notas_, SoMarcadas);
    });
    // A pass the authority's status stopped gives the controls back.
    if (!ok && !direta_)
        habilitaControles(true);
    return ok;
}

void TFContingenciaNFE::TransmissaoDireta()
{
    // Must be set before show(), since showEvent reads it, and it also makes reject() and Escape
    // do nothing.
    direta_ = true;
    btnStatusNfe->hide();
    btnStatusNfe->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BtSair, btnTransmitir})
        w->hide();
    // Changing window flags hides a visible window, so this is done before show().
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    // Shown while it works, so that the progress can be followed.
    show();
    guardaDialogo([this] { carregaNotas(); });
    transmiteNotas(false);
    Gauge->setValue(0);
    // Closes through done() because reject() refuses in direct mode.
    done(QDialog::Accepted);
}

void TFContingenciaNFE::progresso(int Passo)
{
    Gauge->setValue(Passo);
    lblTransmissao->setVisible(Passo != 0);
    // Lets the bar and label repaint during the blocking transmission. Clicks and keys are held
    // back, not dropped, so none is handled in the middle of a step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TFContingenciaNFE::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Returning true keeps the key from the table: Delete does nothing, while Enter and Space
    // toggle the current row. Other keys take the normal path.
    if (Objeto == grdNFe && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Delete)
            return true;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            alternaMarca();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

void TFContingenciaNFE::keyPressEvent(QKeyEvent* Evento)
{
    // QDialog would turn Escape into reject(); in direct mode it stops here.
    if (Evento->key() == Qt::Key_Escape && direta_)
        return;
    QDialog::keyPressEvent(Evento);
}

void TFContingenciaNFE::reject()
{
    // No close while an invoice is on its way, nor by the clerk in direct mode.
    if (Gauge->value() != 0 || direta_)
        return;
    QDialog::reject();
}

void TFContingenciaNFE::closeEvent(QCloseEvent* Evento)
{
    if (Gauge->value() != 0) {
        Evento->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() for a visible dialog and ignores the event if it stays
    // open, so direct mode is covered by the test there. BtSair comes this way too, through
    // close().
    QDialog::closeEvent(Evento);
}
