/*
 * Finds one customer's invoices in a period and hands the marked one back through the caller's
 * TNota. BtLocalizarClick checks customer and dates and fills the grid, marca puts a "*" on one
 * row and enables BtImprimir, and BtImprimirClick repeats the checks, copies that row to nota_ and
 * accepts. The "*" in column 0 is the record of the choice, which linhaMarcada reads back. As
 * nota_ is written just before accept(), leaving by another way keeps the caller's values.
 * BtLimparClick brings the window back to its starting state, also when a search finds nothing.
 */
#include "invoicing/dialogs/searches/screens/localiza_nfs.h"

#include "core/screens/linha_periodo.h"
#include "invoicing/dialogs/searches/screens/periodo_pesquisa.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using periodoPesquisa::DataEmBranco;

// nota_ is a reference, so the caller's TNota must outlive the dialog.
TFLocalizaNFs::TFLocalizaNFs(TNota& Nota, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), nota_(Nota), bo_(TConexao::get()->GetConexao())
{
    setObjectName(u"FLocalizaNFs"_s);
    setWindowTitle(u"Localiza N.Fs."_s);
    resize(520, 400);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    CodCliente = new QLineEdit(this);
    CodCliente->setObjectName(u"CodCliente"_s);
    CodCliente->setMaxLength(8);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setObjectName(u"MostraCliente"_s);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    DataIni = new QLineEdit(this);
    DataIni->setObjectName(u"DataIni"_s);
    DataFim = new QLineEdit(this);
    DataFim->setObjectName(u"DataFim"_s);
    // Enter in these edits must reach eventFilter first, which checks the content before the focus
    // moves on.
    for (QLineEdit* e : {CodCliente, DataIni, DataFim})
        e->installEventFilter(this);
    // With this mask text() of an empty edit is still "//", so emptiness is tested with
    // DataEmBranco and not with isEmpty().
    DataIni->setInputMask(u"99/99/9999;_"_s);
    DataFim->setInputMask(u"99/99/9999;_"_s);
    g->addWidget(new QLabel(u"Cliente"_s, this), 0, 0);
    g->addWidget(CodCliente, 0, 1);
    g->addWidget(MostraCliente, 0, 2, 1, 3);
    PMontaLinhaPeriodo(g, 1, this, u"Período"_s, DataIni, DataFim);
    l->addLayout(g);

    // The grid starts with one blank row that has no items: item() gives null there, hence the
    // pointer tests in marca and linhaMarcada.
    GridNfs = new QTableWidget(1, 5, this);
    GridNfs->setObjectName(u"GridNfs"_s);
    GridNfs->setHorizontalHeaderLabels({u"OK"_s, u"N.F."_s, u"Série"_s, u"Data"_s, u"Valor"_s});
    GridNfs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNfs->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNfs->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNfs->verticalHeader()->hide();
    GridNfs->installEventFilter(this);
    l->addWidget(GridNfs);

    LbNFeVinculada1 = new QLabel(u"Nota de serviço possui NF-e vinculada, para reimprimi-la acesse "_s, this);
    LbNFeVinculada1->setObjectName(u"LbNFeVinculada1"_s);
    LbNFeVinculada2 = new QLabel(u"NF-e -> pesquisa status NF-e."_s, this);
    LbNFeVinculada2->setObjectName(u"LbNFeVinculada2"_s);
    auto* avisos = new QHBoxLayout;
    avisos->addWidget(LbNFeVinculada1);
    avisos->addWidget(LbNFeVinculada2);
    avisos->addStretch();
    l->addLayout(avisos);

    auto* botoes = new QHBoxLayout;
    BtLocalizar = new QPushButton(u"&Localizar"_s, this);
    BtLocalizar->setObjectName(u"BtLocalizar"_s);
    BtImprimir = new QPushButton(u"&Imprimir"_s, this);
    BtImprimir->setObjectName(u"BtImprimir"_s);
    BtLimpar = new QPushButton(u"Li&mpar"_s, this);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    // Without autoDefault, Enter pressed in another field does not click one of these buttons.
    for (QPushButton* b : {BtLocalizar, BtImprimir, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    l->addLayout(botoes);
    BtImprimir->setEnabled(false);

    connect(BtLocalizar, &QPushButton::clicked, this, [this] { BtLocalizarClick(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    // A double click marks the row but leaves the focus in the grid.
    connect(GridNfs, &QTableWidget::cellDoubleClicked, this, [this] { marca(false); });
}

// The result of the modal run is not needed: the caller sees from Nota whether an invoice was
// taken.
void TFLocalizaNFs::Executar(TNota& Nota, QWidget* Dono)
{
    TFLocalizaNFs dialogo(Nota, Dono);
    dialogoModal::executar(dialogo);
}

void TFLocalizaNFs::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The two labels form one notice, hidden until marca finds a linked NF-e for the marked row.
    LbNFeVinculada1->hide();
    LbNFeVinculada2->hide();
    CodCliente->setFocus();
}

// True when the edit is blank or holds a registered customer, whose name is then shown. PorEnter
// lets a blank edit open the customer search; the checks made by the buttons pass false and open
// no window.
bool TFLocalizaNFs::verificaCliente(bool PorEnter)
{
    // Code and name are cleared together, so the name of an earlier customer does not stay beside
    // a refused code.
    auto recusa = [this] {
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado."_s);
        CodCliente->clear();
        MostraCliente->clear();
        CodCliente->setFocus();
        return false;
    };
    if (PorEnter && CodCliente->text().trimmed().isEmpty() && !TFPesqCliente::Instancia()) {
        // The search hands its pick over in a shared result. It is emptied first, otherwise a
        // cancelled search would return the customer of an earlier one.
        ResultadoPesqCliente() = {};
        TFPesqCliente::Pesquisar(this);
        const QString escolhido = ResultadoPesqCliente().CodClientePesq;
        if (escolhido.isEmpty()) {
            CodCliente->setFocus();
        } else {
            CodCliente->setText(escolhido);
        }
    }
    // Blank is no refusal here: the two button handlers test for it beforehand and eventFilter
    // afterwards.
    if (CodCliente->text().trimmed().isEmpty())
        return true;
    // The edit is rewritten with the completed code, so the lookup here and the later invoice
    // query use the same text.
    CodCliente->setText(FStrZero(CodCliente->text().trimmed(), 8));
    bool existe = false;
    const QString nome = bo_.NomeCliente(CodCliente->text(), existe);
    if (!existe)
        return recusa();
    MostraCliente->setText(nome);
    return true;
}

// The final false makes Verifica fill blank dates whichever edit is checked: with both empty, the
// first call already sets 01/01/1950 and 01/01/2999.
bool TFLocalizaNFs::verificaData(QLineEdit* Data)
{
    return periodoPesquisa::Verifica(DataIni, DataFim, Data, u"Data inicial"_s, u"Data final"_s, false);
}

void TFLocalizaNFs::BtLocalizarClick()
{
    if (CodCliente->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do cliente não pode ficar em branco."_s);
        CodCliente->setFocus();
        return;
    }
    // The || stops at the first refusal, so a later check cannot take the focus away from the
    // refused edit.
    if (!verificaCliente(false) || !verificaData(DataIni) || !verificaData(DataFim))
        return;
    // After a successful search the button stays disabled until BtLimparClick, which also runs
    // when nothing is found.
    BtLocalizar->setEnabled(false);
    const auto notas = bo_.Notas(sessaoAtual::codigoFilial(), CodCliente->text(), formatoBR::lerData(DataIni->text()),
                                 formatoBR::lerData(DataFim->text()));
    if (notas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não foram encontradas notas fiscais neste período."_s);
        BtLimparClick();
        return;
    }
    GridNfs->setRowCount(static_cast<int>(notas.size()));
    for (int i = 0; i < notas.size(); ++i) {
        const auto& n = notas.at(i);
        // The cell order must follow the header: marca and BtImprimirClick read number, series and
        // date back from columns 1 to 3. Column 0 starts empty, as no row is marked yet.
        const QStringList celulas = {QString(), n.NumNf, n.Serie, formatoBR::data(n.DtEmissao),
                                     FFormataMascara(u"###,##0.00"_s, n.TotalNf).trimmed()};
        for (int c = 0; c < celulas.size(); ++c)
            GridNfs->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
        GridNfs->item(i, 0)->setTextAlignment(Qt::AlignCenter);
        GridNfs->item(i, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // With the first invoice current, Enter or Space can mark it at once.
    GridNfs->setCurrentCell(0, 1);
    GridNfs->setFocus();
}

// Gives the row holding the "*", or -1 when there is none; marca leaves at most one.
int TFLocalizaNFs::linhaMarcada() const
{
    for (int i = 0; i < GridNfs->rowCount(); ++i)
        if (GridNfs->item(i, 0) && GridNfs->item(i, 0)->text() == u"*"_s)
            return i;
    return -1;
}

void TFLocalizaNFs::marca(bool PorEnter)
{
    const int atual = GridNfs->currentRow();
    // Nothing is marked without a current row or on the blank row shown before a search.
    if (atual < 0 || !GridNfs->item(atual, 1) || GridNfs->item(atual, 1)->text().isEmpty())
        return;
    for (int i = 0; i < GridNfs->rowCount(); ++i)
        if (QTableWidgetItem* c = GridNfs->item(i, 0)) {
            // Rewriting the whole column takes the mark off the row chosen before. linhaMarcada
            // reads the text; the check state just draws the box, and an empty QVariant removes
            // it.
            c->setText(i == atual ? u"*"_s : QString());
            c->setData(Qt::CheckStateRole, i == atual ? QVariant(Qt::Checked) : QVariant());
        }
    const bool vinculada = bo_.PossuiNFeVinculada(sessaoAtual::codigoFilial(), GridNfs->item(atual, 1)->text(),
                                                  GridNfs->item(atual, 2)->text());
    LbNFeVinculada1->setVisible(vinculada);
    LbNFeVinculada2->setVisible(vinculada);
    // The button must be enabled before setFocus(), since a disabled widget cannot take the focus.
    BtImprimir->setEnabled(true);
    if (PorEnter)
        BtImprimir->setFocus();
}

// Prints nothing itself: it returns the marked invoice to the caller. The fields are checked again
// because they can still be edited after the search.
void TFLocalizaNFs::BtImprimirClick()
{
    if (CodCliente->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do cliente não pode ficar em branco."_s);
        CodCliente->setFocus();
        return;
    }
    if (!verificaCliente(false) || !verificaData(DataIni) || !verificaData(DataFim))
        return;
    // With no marked row the window stays open and nota_ untouched.
    const int linha = linhaMarcada();
    if (linha < 0)
        return;
    nota_.CodCliente = CodCliente->text();
    nota_.NumNf = GridNfs->item(linha, 1)->text();
    nota_.Serie = GridNfs->item(linha, 2)->text();
    nota_.DtEmissao = GridNfs->item(linha, 3)->text();
    accept();
}

// Dropping the cells also drops the "*", and the single row left has no items, as after
// construction.
void TFLocalizaNFs::BtLimparClick()
{
    CodCliente->clear();
    MostraCliente->clear();
    DataIni->clear();
    DataFim->clear();
    BtLocalizar->setEnabled(true);
    GridNfs->clearContents();
    GridNfs->setRowCount(1);
    BtImprimir->setEnabled(false);
    LbNFeVinculada1->hide();
    LbNFeVinculada2->hide();
    CodCliente->setFocus();
}

void TFLocalizaNFs::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Up:
        // In the grid, Up belongs to the rows, so the focus must not leave it.
        if (focusWidget() != GridNfs)
            focusPreviousChild();
        return;
    case Qt::Key_Escape:
        // Escape works in two steps: with a customer or date filled in it clears the window, and
        // the next Escape, finding all three blank, closes it.
        if (CodCliente->text().trimmed().isEmpty() && DataEmBranco(DataIni) && DataEmBranco(DataFim))
            reject();
        else
            BtLimparClick();
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}

// Returning true consumes the key, so neither the widget nor keyPressEvent handles it a second
// time.
bool TFLocalizaNFs::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const int tecla = static_cast<QKeyEvent*>(Evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (Objeto == GridNfs && (enter || tecla == Qt::Key_Space)) {
        // Enter marks and goes on to BtImprimir; Space marks and stays in the grid.
        marca(enter);
        return true;
    }
    if (enter && Objeto == CodCliente) {
        // A blank code passes verificaCliente, for example after a cancelled search, so it is
        // tested again to keep the focus here.
        if (verificaCliente(true) && !CodCliente->text().trimmed().isEmpty())
            focusNextChild();
        return true;
    }
    if (enter && (Objeto == DataIni || Objeto == DataFim)) {
        if (verificaData(static_cast<QLineEdit*>(Objeto)))
            focusNextChild();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
