/*
 * Searches the CSOSN codes by part of the code or description and returns the chosen pair through
 * Localizar. btnPesquisarClick fills the grid and sets aberta_, which Escolher requires before it
 * copies the current row into codigo_ and descricao_ and accepts. Sair and btnLimparClick empty
 * both fields, so an empty code is what tells the caller that nothing was chosen.
 */
#include "registers/taxes/screens/frm_filtro_csosn.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/produto/comum/falha_produto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

TFrmFiltroCSOSN::TFrmFiltroCSOSN(TSQLConnection* Conexao, QWidget* Pai) : TFrmBasico(Pai), conexao_(Conexao)
{
    setObjectName(u"FrmFiltroCSOSN"_s);
    setWindowTitle(u"Localiza CSOSN"_s);
    resize(640, 420);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(u"Digite parte do código ou da descrição do CSOSN a ser pesquisado"_s, this));
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(u"edtPesquisa"_s);
    edtPesquisa->setMaxLength(80);
    raiz->addWidget(edtPesquisa);
    grdCsosn = new QTableWidget(0, 2, this);
    grdCsosn->setObjectName(u"grdCsosn"_s);
    grdCsosn->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s});
    grdCsosn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCsosn->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCsosn->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCsosn->verticalHeader()->hide();
    grdCsosn->horizontalHeader()->setStretchLastSection(true);
    grdCsosn->setColumnWidth(0, 70);
    grdCsosn->setSortingEnabled(true);
    grdCsosn->setTabKeyNavigation(false);
    // Wheel events arrive at the viewport, not at the table itself, so the filter has to sit
    // there.
    grdCsosn->viewport()->installEventFilter(this);
    raiz->addWidget(grdCsosn, 1);
    auto* botoes = new QHBoxLayout;
    const auto botao = [this, botoes](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    botoes->addStretch();
    btnPesquisar = botao("btnPesquisar", u"&Pesquisar"_s);
    btnLimpar = botao("btnLimpar", u"&Limpar"_s);
    btnSair = botao("btnSair", u"&Sair"_s);
    raiz->addLayout(botoes);

    // textEdited fires for user input only, so the setText below does not trigger it again.
    // setText also sends the cursor to the end, hence the saved position: a letter typed in the
    // middle of a word leaves the cursor right after it.
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtPesquisa->cursorPosition();
        edtPesquisa->setText(Texto.toUpper());
        edtPesquisa->setCursorPosition(cursor);
    });
    // btnPesquisarClick raises its failures again, and they must be caught here before they reach
    // the event loop.
    connect(btnPesquisar, &QPushButton::clicked, this, [this] {
        try {
            btnPesquisarClick();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmFiltroCSOSN::btnLimparClick);
    connect(btnSair, &QPushButton::clicked, this, [this] {
        codigo_.clear();
        descricao_.clear();
        reject();
    });
    connect(grdCsosn, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Escolher(); });
    // Releasing the mouse over a row puts its description into the hint.
    connect(grdCsosn, &QTableWidget::cellClicked, this, [this](int Linha, int) {
        if (QTableWidgetItem* d = grdCsosn->item(Linha, 1))
            grdCsosn->setToolTip(d->text());
    });
}

TFrmFiltroCSOSN::~TFrmFiltroCSOSN() = default;

bool TFrmFiltroCSOSN::Localizar(TSQLConnection* Conexao, QWidget* Pai, QString& Codigo, QString& Descricao)
{
    // With a parent, the dialog can be destroyed while its modal loop runs; the QPointer is then
    // null and both results come back empty.
    QPointer<TFrmFiltroCSOSN> f = new TFrmFiltroCSOSN(Conexao, Pai);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialog result is not needed, because Escolher fills the code just before accepting and
    // other ways of closing leave it empty.
    dialogoModal::executar(*f);
    Codigo = f ? f->Codigo() : QString();
    Descricao = f ? f->Descricao() : QString();
    delete f.data();
    return !Codigo.isEmpty();
}

void TFrmFiltroCSOSN::btnPesquisarClick()
{
    try {
        const auto lista = TCsosnDao(conexao_).Pesquisar(edtPesquisa->text());
        // With sorting on, setting the code cell can move the row at once, and the description
        // written next to index i would land on another code. Sorting is enabled again once the
        // rows are complete.
        grdCsosn->setSortingEnabled(false);
        grdCsosn->setRowCount(0);
        aberta_ = false;
        if (!lista || lista->Count() == 0) {
            TMessageUtil::MostrarAlerta(u"Não existe CSOSN com o filtro informado."_s);
            btnLimparClick();
            return;
        }
        grdCsosn->setRowCount(lista->Count());
        for (int i = 0; i < lista->Count(); ++i) {
            grdCsosn->setItem(i, 0, new QTableWidgetItem(lista->Itens()[i]->GetCodcsosn()));
            grdCsosn->setItem(i, 1, new QTableWidgetItem(lista->Itens()[i]->GetDescricao()));
        }
        grdCsosn->setSortingEnabled(true);
        grdCsosn->sortItems(0, Qt::AscendingOrder);
        aberta_ = true;
        // Selecting the first row and focusing the grid lets a second Enter choose it through
        // TeclaEnter.
        grdCsosn->setCurrentCell(0, 0);
        grdCsosn->setFocus();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

void TFrmFiltroCSOSN::btnLimparClick()
{
    grdCsosn->setRowCount(0);
    aberta_ = false;
    edtPesquisa->clear();
    edtPesquisa->setFocus();
    codigo_.clear();
    descricao_.clear();
}

void TFrmFiltroCSOSN::Escolher()
{
    if (!aberta_ || grdCsosn->currentRow() < 0)
        return;
    // Read from the grid and not from the search result, since the user may have sorted by another
    // column. A filled row has items in both columns.
    const int linha = grdCsosn->currentRow();
    codigo_ = grdCsosn->item(linha, 0)->text();
    descricao_ = grdCsosn->item(linha, 1)->text();
    accept();
}

// Enter acts on the focused control: it chooses in the grid, searches from the edit and presses a
// button. The last case is needed because autoDefault is off, so Qt would not press the button on
// Enter.
bool TFrmFiltroCSOSN::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == grdCsosn) {
        Tecla = 0;
        Escolher();
        return false;
    }
    if (foco == edtPesquisa) {
        Tecla = 0;
        btnPesquisar->click();
        return false;
    }
    if (auto* b = qobject_cast<QPushButton*>(foco)) {
        Tecla = 0;
        b->click();
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFrmFiltroCSOSN::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Goes through Sair so that the code and description are emptied before the dialog is
    // rejected.
    btnSair->click();
    return false;
}

bool TFrmFiltroCSOSN::FormKeyDown(QKeyEvent* Evento)
{
    // Inside the grid Down is left to the base class instead of moving the focus to the next
    // control.
    if (Evento->key() == Qt::Key_Down && Evento->modifiers() == Qt::NoModifier && focusWidget() != grdCsosn) {
        FocaProximo(true);
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFrmFiltroCSOSN::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // A wheel turn over the grid moves its current row as Up and Down do.
    if (grdCsosn && Objeto == grdCsosn->viewport() && Evento->type() == QEvent::Wheel) {
        // An event moves one row whatever its size: a delta of 120 on row 3 gives row 2. On row 0
        // the result is -1 and the selection stays, but the event is still consumed, so the grid
        // does not scroll by itself.
        const int passo = static_cast<QWheelEvent*>(Evento)->angleDelta().y() > 0 ? -1 : 1;
        const int linha = grdCsosn->currentRow() + passo;
        if (linha >= 0 && linha < grdCsosn->rowCount())
            grdCsosn->setCurrentCell(linha, grdCsosn->currentColumn() < 0 ? 0 : grdCsosn->currentColumn());
        return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
