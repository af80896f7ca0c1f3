/*
 * Lets the user search the quotes of a period and pick one. SelecionaOrcamento is the way in: it
 * runs the dialog and returns the code that BtOkClick left in escolhido_. A search checks the
 * dates, asks bo_ for the quotes and fills the grid, whose column 1 is where the chosen code is
 * read from. Enter, F9, double click and the buttons lead to the same handlers.
 */
#include "invoicing/entrydialogs/quotes/screens/f_pesq_orc.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/linha_periodo.h"
#include "core/screens/radio_group.h"
#include "core/texto/formato_br.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QEvent>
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

TFPesqOrc::TFPesqOrc(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Todas, Dono), bo_(Conexao), codEmpresa_(CodEmpresa)
{
    setObjectName(u"FPesqOrc"_s);
    setWindowTitle(u"Pesquisa de Orçamento"_s);
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    DataIni = new QLineEdit(this);
    DataIni->setObjectName(u"DataIni"_s);
    DataFim = new QLineEdit(this);
    DataFim->setObjectName(u"DataFim"_s);
    CodCliente = new QLineEdit(this);
    CodCliente->setObjectName(u"CodCliente"_s);
    CodCliente->setMaxLength(8);
    // Digits only, at most 8, which matches the width validaCliente pads to. An empty field is
    // accepted too and means no customer filter.
    CodCliente->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), CodCliente));
    MostraCliente = new QLineEdit(this);
    MostraCliente->setObjectName(u"MostraCliente"_s);
    MostraCliente->setEnabled(false);
    rgRgOrdem = new TRadioGroup(u"Ordem:   "_s, {u"Crescente"_s, u"Decrescente"_s}, 2, this);
    rgRgOrdem->setObjectName(u"rgRgOrdem"_s);
    rgRgOrdem->SetItemIndex(0);
    BtConfPesq = new QPushButton(u"F9 - Pesquisar"_s, this);
    BtConfPesq->setObjectName(u"BtConfPesq"_s);
    PMontaLinhaPeriodo(filtros, 0, this, u"Período : "_s, DataIni, DataFim);
    filtros->addWidget(rgRgOrdem, 0, 4, 2, 1);
    filtros->addWidget(new QLabel(u"Cliente :"_s, this), 1, 0);
    filtros->addWidget(CodCliente, 1, 1);
    filtros->addWidget(MostraCliente, 1, 2, 1, 2);
    filtros->addWidget(BtConfPesq, 1, 5);
    layout->addLayout(filtros);
    GridPesqOrc = new QTableWidget(0, 6, this);
    GridPesqOrc->setObjectName(u"GridPesqOrc"_s);
    GridPesqOrc->setHorizontalHeaderLabels(
        {QString(), u"Código Orc."_s, u"Data Orc.  "_s, u"Total Orc. "_s, u"Cliente    "_s, u"Contato    "_s});
    GridPesqOrc->setColumnWidth(0, 12);
    GridPesqOrc->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesqOrc->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPesqOrc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesqOrc->verticalHeader()->setVisible(false);
    GridPesqOrc->installEventFilter(this);
    layout->addWidget(GridPesqOrc, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtLimpar = new QPushButton(u"&Limpar"_s, this);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton* b : {BtConfPesq, BtOk, BtLimpar, BtSair}) {
        // Keeps QDialog from pressing one of these buttons on an Enter meant for a field or the
        // grid.
        b->setAutoDefault(false);
        if (b != BtConfPesq)
            botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    for (QLineEdit* e : {DataIni, DataFim, CodCliente})
        e->installEventFilter(this);

    connect(BtConfPesq, &QPushButton::clicked, this, &TFPesqOrc::BtConfPesqClick);
    connect(BtOk, &QPushButton::clicked, this, &TFPesqOrc::BtOkClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFPesqOrc::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesqOrc, &QTableWidget::cellDoubleClicked, this, &TFPesqOrc::BtOkClick);
    // The rows belong to the customer they were searched with, so a change of the code removes
    // them. This includes changes made by code, such as the padding in validaCliente. The name is
    // cleared just for an empty code.
    connect(CodCliente, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty())
            MostraCliente->clear();
        limpaGrade();
    });

    // The starting period is yesterday to today, the same one validaDatas puts in for blank dates.
    DataIni->setText(formatoBR::data(relogio::hoje().addDays(-1)));
    DataFim->setText(formatoBR::data(relogio::hoje()));
}

// CodOrc is always overwritten, with an empty text on cancel. True means the dialog was accepted,
// not that a quote was picked: OK with no current row also accepts, so callers must test the code.
bool TFPesqOrc::SelecionaOrcamento(TSQLConnection* Conexao, const QString& CodEmpresa, QString& CodOrc)
{
    TFPesqOrc tela(Conexao, CodEmpresa);
    const bool ok = dialogoModal::executar(tela) == QDialog::Accepted;
    CodOrc = ok ? tela.escolhido_ : QString();
    return ok;
}

void TFPesqOrc::limpaGrade() { GridPesqOrc->setRowCount(0); }

// A blank start becomes yesterday and a blank end today; a typed date is
// completed and must be a date, then the period is checked from its side.
bool TFPesqOrc::validaDatas()
{
    const QDate hoje = relogio::hoje();
    if (DataIni->text().trimmed().isEmpty())
        DataIni->setText(formatoBR::data(hoje.addDays(-1)));
    if (DataFim->text().trimmed().isEmpty())
        DataFim->setText(formatoBR::data(hoje));
    // The second check runs only when the first passes. Both work on the fields themselves, so
    // callers read the dates from the fields afterwards.
    return TFuncoesTela::ValidarPeriodo(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s, u"Ini"_s, 0, true) &&
           TFuncoesTela::ValidarPeriodo(DataIni, DataFim, u"Data inicial"_s, u"Data final"_s, u"Fim"_s, 0, true);
}

// Called on Enter in the customer field. A blank code needs a pick from the customer search, while
// a typed one is padded and looked up; true lets the focus move on.
bool TFPesqOrc::validaCliente()
{
    const QString codigo = CodCliente->text().trimmed();
    if (codigo.isEmpty()) {
        // The customer search is not opened again when an instance already exists. The pick is
        // read from a result kept outside this dialog, and an empty code there counts as no
        // choice.
        if (!TFPesqCliente::Instancia())
            TFPesqCliente::Pesquisar(this);
        const TResultadoPesqCliente& r = ResultadoPesqCliente();
        if (r.CodClientePesq.isEmpty()) {
            CodCliente->setFocus();
            return false;
        }
        CodCliente->setText(r.CodClientePesq);
        MostraCliente->setText(r.NomeClientePesq);
        return true;
    }
    // "123" becomes "00000123" before the lookup, and the lookup uses the padded text.
    CodCliente->setText(TFuncoes::PreencherZerosEsquerda(codigo, 8));
    const std::optional<QString> nome = bo_.NomeCliente(CodCliente->text());
    if (!nome) {
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado!"_s, CodCliente);
        return false;
    }
    MostraCliente->setText(*nome);
    return true;
}

void TFPesqOrc::BtConfPesqClick()
{
    if (!validaDatas())
        return;
    // The dates can be parsed from the fields because validaDatas has just filled or checked them.
    // Index 1 of the order group is "Decrescente".
    const auto quotes = bo_.Pesquisa(formatoBR::lerData(DataIni->text()), formatoBR::lerData(DataFim->text()),
                                     CodCliente->text(), codEmpresa_, rgRgOrdem->ItemIndex() == 1);
    if (quotes.isEmpty()) {
        // The warning must come before the clear, since it quotes the dates that the clear button
        // wipes.
        TMessageUtil::MostrarAlerta(TPesquisaOrcamentoBO::MensagemVazia(codEmpresa_, DataIni->text(), DataFim->text()));
        BtLimpar->click();
        return;
    }
    // The rows must exist before setItem, which places nothing outside the table's range. The new
    // row count also drops rows left over from a longer earlier search.
    GridPesqOrc->setRowCount(static_cast<int>(quotes.size()));
    for (int i = 0; i < quotes.size(); ++i) {
        const TOrcamentoPesquisado& o = quotes[i];
        // The order here is the column order of the grid. Column 0 is a narrow blank one and
        // column 1 must stay the code. A total of 1234.5 is shown as "1234.50".
        const QStringList t = {QString(), o.CodOrc, formatoBR::data(o.Data.date()),
                               QString::number(o.Total, 'f', 2), o.Cliente, o.Contato};
        for (int c = 0; c < t.size(); ++c)
            GridPesqOrc->setItem(i, c, new QTableWidgetItem(t[c]));
    }
    // The first row becomes current and the grid takes the focus, so Enter picks that quote at
    // once.
    GridPesqOrc->setCurrentCell(0, 1);
    GridPesqOrc->setFocus();
}

void TFPesqOrc::BtOkClick()
{
    // The dates are checked even when a row is already selected, and a bad period keeps the dialog
    // open.
    if (!validaDatas())
        return;
    const int linha = GridPesqOrc->currentRow();
    // currentRow is -1 when nothing is selected, and item can be null for a cell never filled;
    // both give an empty code.
    escolhido_ = linha >= 0 && GridPesqOrc->item(linha, 1) ? GridPesqOrc->item(linha, 1)->text() : QString();
    accept();
}

void TFPesqOrc::BtLimparClick()
{
    CodCliente->clear();
    DataIni->clear();
    DataFim->clear();
    // Needed although clearing the customer also empties the grid: with the customer already
    // blank, no textChanged is sent. The dates stay blank until the next validaDatas fills them.
    limpaGrade();
    DataIni->setFocus();
}

// F9 searches from any field that leaves the key unhandled, but not while the search button is
// disabled.
void TFPesqOrc::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_F9) {
        if (BtConfPesq->isEnabled())
            BtConfPesqClick();
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

// Enter picks the quote in the grid, and in the filter fields it checks the field before moving
// on. It is consumed even when the check fails, so the focus stays where the check left it.
bool TFPesqOrc::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (Objeto == GridPesqOrc && enter) {
            BtOkClick();
            return true;
        }
        if (enter && (Objeto == DataIni || Objeto == DataFim)) {
            if (validaDatas())
                focusNextChild();
            return true;
        }
        if (enter && Objeto == CodCliente) {
            if (validaCliente())
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
