/*
 * Runs a modal grid in which the user gives a CFOP and a CFOP ST to product types, then hands the
 * result back as a new list. Exibir owns the form: the constructor builds the widgets, the first
 * showEvent loads the rows, and after OK the grid's texts are turned into the list that replaces
 * the caller's. The cells themselves hold the edited state, so an open cell editor must be
 * committed through confirmaEdicao before they are read or overwritten. Validation acts on the
 * current row, and closing without OK asks for confirmation while the form is editable.
 */
#include "registers/operations/screens/frm_cfop_tp_operacao_tp_produto_view.h"

#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "registers/operations/cfop_tipooper_tipoproduto.h"
#include "registers/operations/consultas_operacoes_conversoes.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTabelaConversoesTela = u"CFOP_TIPOOPER_TIPOPRODUTO"_s;
const QColor kCorCremeConversaoCfop(255, 251, 240);

// The grid: striped cells; the two CFOP columns edited in a list of the
// type's CFOPs that takes up to four digits typed by hand.
class DelegadoConversaoCfop : public QStyledItemDelegate {
public:
    // Escolhas is kept as a pointer and read when an editor is created, so a list refilled later
    // shows up in the next editor. The list must therefore live as long as cells can be edited.
    DelegadoConversaoCfop(QTableView* Grade, const QStringList* Escolhas)
        : QStyledItemDelegate(Grade), grade_(Grade), escolhas_(Escolhas)
    {
    }
    void paint(QPainter* Canvas, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        PDesenhaCelulaZebrada(Canvas, grade_, Opcao.rect, Indice, Opcao.state, kCorCremeConversaoCfop, Qt::white, false);
    }
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex& Indice) const override
    {
        auto* lista = new QComboBox(Pai);
        lista->setObjectName(Indice.column() == TFrmCFOPTpOperacaoTpProdutoView::kColCfop ? u"EdCfop"_s
                                                                                            : u"EdCfopSt"_s);
        // The combo must be editable before lineEdit() is used, since a non-editable combo returns
        // null there. NoInsert keeps typed codes out of the pick list.
        lista->setEditable(true);
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->addItems(*escolhas_);
        lista->lineEdit()->setMaxLength(4);
        // The pattern accepts any run of digits, even none, so the field can be emptied. Length is
        // bounded by setMaxLength, and whether the code belongs to the operation type is checked
        // later by validaCampo.
        lista->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), lista));
        return lista;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override
    {
        // Sets the text rather than an index, so a stored value that is absent from the pick list
        // still appears in the editor.
        static_cast<QComboBox*>(Editor)->setEditText(Indice.data().toString());
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const override
    {
        Modelo->setData(Indice, static_cast<QComboBox*>(Editor)->currentText().trimmed());
    }

private:
    QTableView* grade_;
    const QStringList* escolhas_;
};

// The grid, with a way to end the edit under way keeping what was typed.
class GradeConversaoCfop : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Lives in a subclass because state(), commitData() and closeEditor() are protected in the
    // view. Does nothing when no cell is being edited.
    void confirmaEdicao()
    {
        if (state() != EditingState)
            return;
        QWidget* editor = QApplication::focusWidget();
        // Focus is usually on the line edit inside the combo, while the view knows the editor as
        // the direct child of its viewport, so climb until that child is found. If focus lies
        // outside the grid the climb ends in null and the edit is left open.
        while (editor && editor->parentWidget() != viewport())
            editor = editor->parentWidget();
        if (!editor)
            return;
        // Commit comes before close: closing with NoHint alone would discard the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
};

// Without ItemIsEditable a cell can still be selected but opens no editor, which is how the type
// and description columns stay fixed. The grid takes ownership of the item in setItem.
QTableWidgetItem* celulaConversao(const QString& Texto, bool Editavel, bool Centrada)
{
    auto* item = new QTableWidgetItem(Texto);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editavel)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    if (Centrada)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

const QString TFrmCFOPTpOperacaoTpProdutoView::kMensagemCfopInvalido =
    u"CFOP não cadastrado ou não incluído na lista de CFOP´s do tipo de operação."_s;
const QString TFrmCFOPTpOperacaoTpProdutoView::kMensagemCfopStInvalido =
    u"CFOP ST não cadastrado ou não incluído na lista de CFOP´s do tipo de operação."_s;

// Only builds and wires the widgets; the database is first touched in showEvent. Conversoes may be
// null and is kept as a bare pointer, so the caller's list must stay alive until the rows are
// loaded.
TFrmCFOPTpOperacaoTpProdutoView::TFrmCFOPTpOperacaoTpProdutoView(const QString& CodOper,
                                                                 const QStringList& ListaCfop, bool Editavel,
                                                                 const TColCFOPTpOperacaoTpProduto* Conversoes,
                                                                 QWidget* Pai)
    : TFrmBasico(Pai), codOper_(CodOper), listaCfop_(ListaCfop), editavel_(Editavel), conversoes_(Conversoes)
{
    setObjectName(u"FrmCFOPTpOperacaoTpProdutoView"_s);
    setWindowTitle(u"CFOP a utilizar na importação de XML"_s);
    resize(640, 480);

    lblReplicar = new QLabel(u"Replicar o CFOP em todos os tipos de produtos"_s, this);
    lblReplicar->setObjectName(u"lblReplicar"_s);
    lblCfop = new QLabel(u"CFOP"_s, this);
    lblCfop->setObjectName(u"lblCfop"_s);
    lblCfopSt = new QLabel(u"CFOP ST"_s, this);
    lblCfopSt->setObjectName(u"lblCfopSt"_s);
    cmbTodosCfop = new QComboBox(this);
    cmbTodosCfop->setObjectName(u"cmbTodosCfop"_s);
    cmbCFOPST = new QComboBox(this);
    cmbCFOPST->setObjectName(u"cmbCFOPST"_s);
    btnReplicar = FNovoBotao(this, "btnReplicar", u"&Replicar"_s);

    // grdCfop is declared as a plain QTableWidget, but confirmaEdicao casts it back to
    // GradeConversaoCfop, so the object created here must stay of that type.
    auto* grade = new GradeConversaoCfop(0, 4, this);
    grdCfop = grade;
    grdCfop->setObjectName(u"grdCfop"_s);
    grdCfop->setHorizontalHeaderLabels({u"Tipo"_s, u"Descrição"_s, u"CFOP"_s, u"CFOP_ST"_s});
    for (int c : {int(kColTipo), int(kColCfop), int(kColCfopSt)})
        grdCfop->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    grdCfop->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCfop->setSelectionBehavior(QAbstractItemView::SelectItems);
    // escolhas_ is still empty at this point; PCarregaListaCfop fills the same object in place,
    // and the delegate sees it through the pointer.
    grdCfop->setItemDelegate(new DelegadoConversaoCfop(grdCfop, &escolhas_));
    grdCfop->verticalHeader()->hide();
    grdCfop->verticalHeader()->setDefaultSectionSize(18);
    grdCfop->setColumnWidth(kColTipo, 50);
    grdCfop->setColumnWidth(kColDescricao, 330);
    grdCfop->setColumnWidth(kColCfop, 90);
    grdCfop->horizontalHeader()->setStretchLastSection(true);

    btnOk = FNovoBotao(this, "btnOk", u"&Ok"_s);
    btnLimpar = FNovoBotao(this, "btnLimpar", u"&Limpar"_s);
    btnSair = FNovoBotao(this, "btnSair", u"&Sair"_s);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setSizeGripEnabled(false);

    auto* topo = new QHBoxLayout;
    auto* campoCfop = new QVBoxLayout;
    campoCfop->addWidget(lblCfop);
    campoCfop->addWidget(cmbTodosCfop);
    auto* campoCfopSt = new QVBoxLayout;
    campoCfopSt->addWidget(lblCfopSt);
    campoCfopSt->addWidget(cmbCFOPST);
    topo->addLayout(campoCfop);
    topo->addLayout(campoCfopSt);
    topo->addWidget(btnReplicar, 0, Qt::AlignBottom);
    topo->addStretch(1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblReplicar);
    raiz->addLayout(topo);
    raiz->addWidget(grdCfop, 1);
    raiz->addLayout(botoes);
    raiz->addWidget(StatusBar);

    // Wraps a button handler so that an exception ends in an error message, since exceptions must
    // not travel through Qt's event dispatch. The inner lambda copies Acao, as it outlives this
    // call.
    auto protegido = [this](void (TFrmCFOPTpOperacaoTpProdutoView::*Acao)()) {
        return [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        };
    };
    connect(btnReplicar, &QPushButton::clicked, this, protegido(&TFrmCFOPTpOperacaoTpProdutoView::btnReplicarClick));
    connect(btnLimpar, &QPushButton::clicked, this, protegido(&TFrmCFOPTpOperacaoTpProdutoView::btnLimparClick));
    connect(btnOk, &QPushButton::clicked, this, protegido(&TFrmCFOPTpOperacaoTpProdutoView::btnOkClick));
    connect(btnSair, &QPushButton::clicked, this, protegido(&TFrmCFOPTpOperacaoTpProdutoView::btnSairClick));

    TFuncoesTela::CentralizarForm(this);
    // Must come after the widgets exist, because it enables or disables them one by one.
    PHabilitaEdicao(editavel_);
}

TFrmCFOPTpOperacaoTpProdutoView::~TFrmCFOPTpOperacaoTpProdutoView() = default;

void TFrmCFOPTpOperacaoTpProdutoView::Exibir(const QString& CodOper, const QStringList& ListaCfop, bool Editavel,
                                             std::unique_ptr<TColCFOPTpOperacaoTpProduto>& Conversoes)
{
    try {
        auto form = std::make_unique<TFrmCFOPTpOperacaoTpProdutoView>(CodOper, ListaCfop, Editavel, Conversoes.get());
        // The unique_ptr owns the form; deletion on close would destroy it a second time and leave
        // ok_ unreadable below.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogoModal::executar(*form);
        // The assignment frees the old list, to which the form's conversoes_ still points. That
        // holds because the pointer is read just once, during loading, and the form dies right
        // after.
        if (form->ok_)
            Conversoes = form->FRetornaConversoes();
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    }
}

void TFrmCFOPTpOperacaoTpProdutoView::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A dialog can be shown more than once in its life, and a second load would overwrite what the
    // user has edited. The flag is set before loading, so a failed load is not repeated either.
    if (carregado_)
        return;
    carregado_ = true;
    if (!sondasFiscais::FExisteTabela(ConexaoPrincipal(), kTabelaConversoesTela)) {
        TMessageUtil::MostrarAlerta(u"As tabelas dessa rotina não foram criadas.\r"
                                    u"Favor executar a rotina de atualização de banco de dados."_s);
        // Without the table the grid stays empty and the form turns read-only, which also lets it
        // close without the confirmation question.
        PHabilitaEdicao(false);
        return;
    }
    PCarregaDados();
}

// Reads the rows for the operation code first and then applies the caller's held choices to them,
// before a cell is created. The order matters because the grid shows the rows as they stand after
// that step.
void TFrmCFOPTpOperacaoTpProdutoView::PCarregaDados()
{
    QList<operacoes::TLinhaConversaoCfop> linhas =
        operacoes::TConsultasConversoesCfop(ConexaoPrincipal()).TiposProdutoComConversoes(codOper_);
    operacoes::AplicarConversoesNasLinhas(linhas, conversoes_);
    // Dropping to zero rows first deletes the old items, so no earlier cell survives a reload.
    grdCfop->setRowCount(0);
    grdCfop->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas.at(i);
        grdCfop->setItem(i, kColTipo, celulaConversao(l.CodTipoProduto, false, true));
        grdCfop->setItem(i, kColDescricao, celulaConversao(l.Descricao, false, false));
        grdCfop->setItem(i, kColCfop, celulaConversao(l.Cfop, true, true));
        grdCfop->setItem(i, kColCfopSt, celulaConversao(l.CfopSt, true, true));
    }
    PCarregaListaCfop();
    if (grdCfop->rowCount() > 0) {
        grdCfop->setCurrentCell(0, kColCfop);
        grdCfop->setFocus();
    }
}

// Sorts a copy, so listaCfop_ keeps the order it came in; validation uses listaCfop_, not this
// pick list. The sort is by text, which for codes of equal length is also numeric order: 5102
// comes before 6102.
void TFrmCFOPTpOperacaoTpProdutoView::PCarregaListaCfop()
{
    QStringList ordenada = listaCfop_;
    ordenada.sort();
    escolhas_.clear();
    for (const QString& cfop : ordenada)
        if (!cfop.trimmed().isEmpty())
            escolhas_ << cfop;
    cmbTodosCfop->clear();
    cmbCFOPST->clear();
    cmbTodosCfop->addItems(escolhas_);
    cmbCFOPST->addItems(escolhas_);
    // Adding items to an empty combo selects the first one. Index -1 makes currentText() empty, so
    // nothing is replicated by accident from a combo the user did not touch.
    cmbTodosCfop->setCurrentIndex(-1);
    cmbCFOPST->setCurrentIndex(-1);
}

// btnOk's enabled state does double duty: closeEvent reads it to know whether there may be edits
// to lose. The grid itself stays enabled when read-only, so its rows can still be browsed, with no
// trigger left to open an editor.
void TFrmCFOPTpOperacaoTpProdutoView::PHabilitaEdicao(bool Habilita)
{
    editavel_ = Habilita;
    for (QWidget* w : {static_cast<QWidget*>(cmbTodosCfop), static_cast<QWidget*>(cmbCFOPST),
                       static_cast<QWidget*>(btnReplicar), static_cast<QWidget*>(btnOk),
                       static_cast<QWidget*>(btnLimpar)})
        w->setEnabled(Habilita);
    btnSair->setEnabled(true);
    grdCfop->setEditTriggers(Habilita ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                      : QAbstractItemView::NoEditTriggers);
}

QString TFrmCFOPTpOperacaoTpProdutoView::texto(int Linha, int Coluna) const
{
    const QTableWidgetItem* item = grdCfop->item(Linha, Coluna);
    return item ? item->text() : QString();
}

void TFrmCFOPTpOperacaoTpProdutoView::defineTexto(int Linha, int Coluna, const QString& Valor)
{
    if (QTableWidgetItem* item = grdCfop->item(Linha, Coluna))
        item->setText(Valor);
}

// Blanks the field in the grid's current row, whatever row Valor was read from, so callers must
// make that row current first. The value is tested against the full listaCfop_.
bool TFrmCFOPTpOperacaoTpProdutoView::validaCampo(int Coluna, const QString& Valor)
{
    if (operacoes::CfopPermitidoConversao(listaCfop_, Valor))
        return true;
    defineTexto(grdCfop->currentRow(), Coluna, QString());
    return false;
}

bool TFrmCFOPTpOperacaoTpProdutoView::FValidaCfop(const QString& Valor) { return validaCampo(kColCfop, Valor); }

bool TFrmCFOPTpOperacaoTpProdutoView::FValidaCfopSt(const QString& Valor) { return validaCampo(kColCfopSt, Valor); }

void TFrmCFOPTpOperacaoTpProdutoView::PReplicaCfop(const QString& Cfop, const QString& CfopSt)
{
    // An editor left open could write its old text over the replicated value when it closes, so it
    // is committed first.
    confirmaEdicao();
    const int linha = grdCfop->currentRow();
    const int coluna = grdCfop->currentColumn();
    for (int i = 0; i < grdCfop->rowCount(); ++i) {
        // Both columns are written on each pass: with 1102 chosen as CFOP and no CFOP ST, each row
        // gets 1102 and loses its CFOP ST.
        defineTexto(i, kColCfop, Cfop.trimmed());
        defineTexto(i, kColCfopSt, CfopSt.trimmed());
    }
    // currentRow() is -1 when no cell is current, and then there is no position to restore.
    if (linha >= 0)
        grdCfop->setCurrentCell(linha, coluna);
}

bool TFrmCFOPTpOperacaoTpProdutoView::FValidaGrid()
{
    confirmaEdicao();
    for (int i = 0; i < grdCfop->rowCount(); ++i) {
        // Selecting the row is part of the check, since a refused value is blanked in the current
        // row. It also leaves the user on the faulty row when the loop returns.
        grdCfop->setCurrentCell(i, kColCfop);
        const QString cfop = texto(i, kColCfop);
        // Blank cells are skipped, so a product type may be left without a CFOP.
        if (!cfop.trimmed().isEmpty() && !FValidaCfop(cfop)) {
            TMessageUtil::MostrarAlerta(kMensagemCfopInvalido, grdCfop);
            return false;
        }
        const QString cfopSt = texto(i, kColCfopSt);
        if (!cfopSt.trimmed().isEmpty() && !FValidaCfopSt(cfopSt)) {
            grdCfop->setCurrentCell(i, kColCfopSt);
            TMessageUtil::MostrarAlerta(kMensagemCfopStInvalido, grdCfop);
            return false;
        }
    }
    return true;
}

// Reads the cells back by position, passing blank rows along too; ConversoesDasLinhas decides what
// becomes of them. An open editor's text is not included, so FValidaGrid, which commits it, has to
// run first.
std::unique_ptr<TColCFOPTpOperacaoTpProduto> TFrmCFOPTpOperacaoTpProdutoView::FRetornaConversoes() const
{
    QList<operacoes::TLinhaConversaoCfop> linhas;
    for (int i = 0; i < grdCfop->rowCount(); ++i)
        linhas << operacoes::TLinhaConversaoCfop{texto(i, kColTipo), texto(i, kColDescricao), texto(i, kColCfop),
                                                 texto(i, kColCfopSt)};
    return operacoes::ConversoesDasLinhas(codOper_, linhas);
}

void TFrmCFOPTpOperacaoTpProdutoView::btnReplicarClick()
{
    PReplicaCfop(cmbTodosCfop->currentText(), cmbCFOPST->currentText());
    cmbTodosCfop->setCurrentIndex(-1);
    cmbCFOPST->setCurrentIndex(-1);
}

void TFrmCFOPTpOperacaoTpProdutoView::btnLimparClick()
{
    // Clearing is a replication of empty texts, so it shares the commit of the open editor.
    PReplicaCfop(QString(), QString());
    if (grdCfop->rowCount() > 0)
        grdCfop->setCurrentCell(0, kColCfop);
}

void TFrmCFOPTpOperacaoTpProdutoView::btnOkClick()
{
    if (!FValidaGrid())
        return;
    // Set before accept(), so that a close event sent while accepting asks nothing and Exibir
    // finds the flag when the dialog ends.
    ok_ = true;
    accept();
}

void TFrmCFOPTpOperacaoTpProdutoView::btnSairClick() { close(); }

void TFrmCFOPTpOperacaoTpProdutoView::closeEvent(QCloseEvent* Evento)
{
    // The question appears just when there may be something to lose: the form is editable and was
    // not confirmed. A "no" ignores the event, which keeps the window open.
    if (btnOk->isEnabled() && !ok_
        && !TMessageUtil::PerguntarPadraoNao(u"Deseja sair da rotina?"_s, u"Confirmação"_s)) {
        Evento->ignore();
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

bool TFrmCFOPTpOperacaoTpProdutoView::focoNaGrade() const
{
    QWidget* foco = QApplication::focusWidget();
    // The cell editors are descendants of the grid, so typing in a cell counts as focus in the
    // grid.
    return foco && (foco == grdCfop || grdCfop->isAncestorOf(foco));
}

void TFrmCFOPTpOperacaoTpProdutoView::confirmaEdicao() { static_cast<GradeConversaoCfop*>(grdCfop)->confirmaEdicao(); }

bool TFrmCFOPTpOperacaoTpProdutoView::TeclaEnter(int& Tecla)
{
    if (!focoNaGrade())
        return TFrmBasico::TeclaEnter(Tecla);
    // Zeroing the key marks it as consumed. The open editor is then committed, because the checks
    // below read the cell, which would still hold the old text.
    Tecla = 0;
    confirmaEdicao();
    const int linha = grdCfop->currentRow();
    // On the last row, or with no current row, focus goes to OK without a check here; btnOkClick
    // validates the whole grid. With three rows, row 2 gives 2 + 1 >= 3 and leaves the grid.
    if (linha < 0 || linha + 1 >= grdCfop->rowCount()) {
        btnOk->setFocus();
        return true;
    }
    // Unlike in FValidaGrid, blanks are not skipped here, so CfopPermitidoConversao also decides
    // on an empty cell.
    if (!FValidaCfop(texto(linha, kColCfop))) {
        TMessageUtil::MostrarAlerta(kMensagemCfopInvalido, grdCfop);
        return true;
    }
    if (!FValidaCfopSt(texto(linha, kColCfopSt))) {
        TMessageUtil::MostrarAlerta(kMensagemCfopStInvalido, grdCfop);
        return true;
    }
    grdCfop->setCurrentCell(linha + 1, kColCfopSt);
    grdCfop->setFocus();
    return true;
}

bool TFrmCFOPTpOperacaoTpProdutoView::FormKeyDown(QKeyEvent* Evento)
{
    if (focoNaGrade()) {
        // Ctrl+Delete is reported as handled, so it goes no further than this form.
        if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
            return true;
        // With an empty grid currentRow() is -1 and 0 >= 0 holds, so Down leaves an empty grid as
        // well.
        const bool ultima = grdCfop->currentRow() + 1 >= grdCfop->rowCount();
        // Tab leaves the grid instead of moving from cell to cell, and the edit under way is
        // committed before focus moves away.
        if (Evento->key() == Qt::Key_Tab || (Evento->key() == Qt::Key_Down && ultima)) {
            confirmaEdicao();
            btnOk->setFocus();
            return true;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}
