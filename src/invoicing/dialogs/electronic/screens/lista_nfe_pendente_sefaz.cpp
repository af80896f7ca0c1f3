/*
 * Lists invoices awaiting authorisation, lets the user mark some and queries the marked ones.
 * notas_ holds the rows and marcadas_ the marked invoice numbers; the grid is only a drawing of
 * both, redone by mostraNotas after each change. Grid row i must stay notas_ item i, since marking
 * goes from the current row straight to that index. btConsulta is enabled only while something is
 * marked. A consultation ends by clearing the marks and loading the list again.
 */
#include "invoicing/dialogs/electronic/screens/lista_nfe_pendente_sefaz.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmListaNfePendenteSefaz::TFrmListaNfePendenteSefaz(QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono),
      bo_(std::make_unique<TListaNfePendenteSefazBO>(TConexao::get()->GetConexao()))
{
    setObjectName(u"FrmListaNfePendenteSefaz"_s);
    setWindowTitle(u"Notas Fiscais Pendentes"_s);
    auto* layout = new QVBoxLayout(this);
    lblAtencao = new QLabel(u"ATENÇÃO: Estas notas fiscais não foram autorizadas pela SEFAZ."_s, this);
    lblAtencao->setObjectName(u"lblAtencao"_s);
    lblAtencao->setStyleSheet(u"color: red; font-weight: bold;"_s);
    GridNotas = new QTableWidget(0, 6, this);
    GridNotas->setObjectName(u"GridNotas"_s);
    GridNotas->setHorizontalHeaderLabels(
        {u"Marcar"_s, u"Nota Fiscal"_s, u"Data Emissão"_s, u"Cliente"_s, u"Valor"_s, u"Status"_s});
    // Without this a double click, which toggles the mark, would also open the cell for editing.
    GridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNotas->verticalHeader()->hide();
    GridNotas->horizontalHeader()->setStretchLastSection(true);
    GridNotas->installEventFilter(this);
    Marcar = new QCheckBox(u"Marcar/desmarcar todas"_s, this);
    Marcar->setObjectName(u"Marcar"_s);
    btConsulta = new QPushButton(u"&Consultar"_s, this);
    btConsulta->setObjectName(u"btConsulta"_s);
    btConsulta->setToolTip(u"Consultar <Alt+C>"_s);
    btConsulta->setEnabled(false);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    BtSair->setToolTip(u"Sair <Alt+S>"_s);
    for (QPushButton* b : {btConsulta, BtSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Marcar);
    botoes->addStretch();
    botoes->addWidget(btConsulta);
    botoes->addWidget(BtSair);
    layout->addWidget(lblAtencao);
    layout->addWidget(GridNotas, 1);
    layout->addLayout(botoes);
    resize(760, 380);
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this] { alternaMarca(); });
    // clicked is emitted for the user's click but not for setChecked, so atualizaMarcar can tick
    // the box without setting off marcaTodas.
    connect(Marcar, &QCheckBox::clicked, this, [this](bool Marcado) { marcaTodas(Marcado); });
    connect(btConsulta, &QPushButton::clicked, this, [this] { guardaDialogo([this] { consulta(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmListaNfePendenteSefaz::~TFrmListaNfePendenteSefaz() = default;

// Builds the screen in either case, because the loading goes through it. With Modal false it is
// never shown and just lends its answer; with Modal true the result is false whether or not notes
// were found.
bool TFrmListaNfePendenteSefaz::ExibeNotasPendentes(bool Modal)
{
    TFrmListaNfePendenteSefaz tela;
    if (!Modal)
        return tela.CarregaNotas();
    if (tela.CarregaNotas())
        dialogoModal::executar(tela);
    return false;
}

bool TFrmListaNfePendenteSefaz::CarregaNotas()
{
    notas_ = bo_->CarregaNotas();
    mostraNotas();
    return !notas_.isEmpty();
}

// Redraws everything from notas_ and marcadas_. Cells already there are reused and only get new
// text, so the current row survives a redraw; setRowCount drops the surplus rows when the list
// shrinks.
void TFrmListaNfePendenteSefaz::mostraNotas()
{
    GridNotas->setRowCount(notas_.size());
    for (int i = 0; i < notas_.size(); ++i) {
        const TNotaPendenteSefaz& n = notas_.at(i);
        const QStringList textos = {marcadas_.contains(n.NumNF) ? u"✔"_s : QString(), n.NumNF,
                                    formatoBR::data(n.DtEmissao.date()), n.Cliente,
                                    formatoBR::numero(n.TotalNF, 2), n.NomeStatus};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = GridNotas->item(i, c);
            if (!celula) {
                celula = new QTableWidgetItem;
                GridNotas->setItem(i, c, celula);
            }
            celula->setText(textos.at(c));
            if (c == 4)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TFrmListaNfePendenteSefaz::alternaMarca()
{
    const int linha = GridNotas->currentRow();
    if (linha < 0 || linha >= notas_.size())
        return;
    const QString numero = notas_.at(linha).NumNF;
    // remove() returns false when the number was not in the set, and then it is inserted: one call
    // both tests and unmarks. The key is the number alone, so rows sharing a number are marked
    // together.
    if (!marcadas_.remove(numero))
        marcadas_.insert(numero);
    btConsulta->setEnabled(!marcadas_.isEmpty());
    atualizaMarcar();
    mostraNotas();
}

void TFrmListaNfePendenteSefaz::atualizaMarcar()
{
    // all_of is true for an empty list, hence the second test below: no rows leaves the box
    // unticked. With three differently numbered notes, two marks leave it clear and the third
    // ticks it.
    const bool todas = std::all_of(notas_.begin(), notas_.end(),
                                   [this](const TNotaPendenteSefaz& n) { return marcadas_.contains(n.NumNF); });
    const QSignalBlocker bloqueio(Marcar);
    Marcar->setChecked(todas && !notas_.isEmpty());
}

void TFrmListaNfePendenteSefaz::marcaTodas(bool Marcado)
{
    for (const TNotaPendenteSefaz& n : notas_) {
        if (Marcado)
            marcadas_.insert(n.NumNF);
        else
            marcadas_.remove(n.NumNF);
    }
    btConsulta->setEnabled(!marcadas_.isEmpty());
    if (!notas_.isEmpty())
        GridNotas->setCurrentCell(0, 0);
    mostraNotas();
}

void TFrmListaNfePendenteSefaz::consulta()
{
    // The two local structs undo the wait cursor and the disabled grid in their destructors, on a
    // normal end as well as on an exception. If the query throws, the clearing and reloading below
    // are skipped.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    GridNotas->setEnabled(false);
    struct Habilita {
        QWidget* w;
        ~Habilita() { w->setEnabled(true); }
    } habilita{GridNotas};
    const QStringList linhas = bo_->ConsultaNotas(notas_, marcadas_);
    if (!linhas.isEmpty())
        TMessageUtil::MostrarInformacao(u"Consulta Nota Fiscal Eletônica\r\r"_s + linhas.join(u'\r'), nullptr,
                                        u"Consulta Nota Fiscal Eletônica"_s);
    bo_->CancelaSubstituidas(notas_);
    // No number stays marked after a consultation.
    marcadas_.clear();
    {
        const QSignalBlocker bloqueio(Marcar);
        Marcar->setChecked(false);
    }
    btConsulta->setEnabled(false);
    // Needs marcadas_ already cleared, as the redraw takes the ticks from it. The dialog stays
    // open even if nothing is left to list.
    CarregaNotas();
}

void TFrmListaNfePendenteSefaz::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TFrmListaNfePendenteSefaz::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridNotas && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        // Returning true keeps the key from the table itself. Return is the main keyboard's key
        // and Enter the keypad's.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            alternaMarca();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
