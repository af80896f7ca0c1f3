/*
 * Turns a QTableWidget into an entry grid where Enter checks a cell, moves to the next editable
 * one and, at the end of a row, checks the row and goes on to the next. An application-wide event
 * filter and the cell delegate bring in keys, clicks and editors; the virtual methods let a
 * derived table supply columns, list options and checks. All values live as cell text, marks and
 * hidden columns included. Shared state is the open text editor, the cell under the drop-down list
 * and a snapshot of one row for undoing its edits. A derived class must call Inicia once its own
 * members exist.
 */
#include "registers/ecommerce/screens/gerenciador_string_grid.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/rotinas_numero.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's cells drawn and edited as the manager says.
class GerenciadorGridDelegate : public QStyledItemDelegate {
public:
    GerenciadorGridDelegate(TGerenciadorStringGrid* Gerenciador, QObject* Pai)
        : QStyledItemDelegate(Pai), gerenciador_(Gerenciador)
    {
    }

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // A null editor makes Qt open nothing; check and list columns are handled by the manager's
        // key and mouse methods instead.
        if (!gerenciador_->PermiteEditor(Indice.column(), Indice.row()))
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        gerenciador_->EditorAberto(editor, Indice.column(), Indice.row());
        return editor;
    }
    void destroyEditor(QWidget* Editor, const QModelIndex& Indice) const override
    {
        // The manager lets go of the widget before the base class disposes of it.
        gerenciador_->EditorFechado(Editor);
        QStyledItemDelegate::destroyEditor(Editor, Indice);
    }
    void paint(QPainter* Painter, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QStyleOptionViewItem opcao(Opcao);
        initStyleOption(&opcao, Indice);
        gerenciador_->GridDrawCell(Painter, opcao, Indice.column(), Indice.row());
    }

private:
    TGerenciadorStringGrid* gerenciador_;
};

// Runs an event's step; a failure is shown, never thrown through Qt.
void gerenciadorGridProtegido(const std::function<void()>& Passo)
{
    try {
        Passo();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool gerenciadorGridTeclaEnter(int Tecla)
{
    return Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter;
}

}  // namespace

TGerenciadorStringGrid::TGerenciadorStringGrid(QTableWidget* Grid) : QObject(nullptr), grid_(Grid) {}

TGerenciadorStringGrid::~TGerenciadorStringGrid()
{
    // Events are cut off first, so none reaches a manager already being destroyed. The list needs
    // its own delete because it is a child of the table's viewport and would otherwise live as
    // long as the table.
    DesconectaEventos();
    if (combo_)
        delete combo_.data();
}

// The order matters: the columns must exist before LimpaGrid writes titles and empties cells, and
// the events must be connected before it selects the first cell, so that this selection already
// takes the row's snapshot.
void TGerenciadorStringGrid::Inicia()
{
    ConfiguraGrid();
    ConectaEventos();
    LimpaGrid();
}

// Hidden columns come after the visible ones. With 5 visible and 2 hidden, the table gets 7
// columns, 0 to 4 are shown, ColCount() gives 5 and CelulaOculta(1, row) reads column 6.
void TGerenciadorStringGrid::DefineColunas(int Visiveis, int Ocultas)
{
    colunasOcultas_ = Ocultas;
    grid_->setColumnCount(Visiveis + Ocultas);
    for (int c = 0; c < Visiveis + Ocultas; ++c)
        grid_->setColumnHidden(c, c >= Visiveis);
    grid_->setColumnWidth(0, 12);
    GarantaColuna(Visiveis - 1);
}

// Keeps the three per-column lists the same length, which is why testing one of them is enough.
// New columns start as editable, text and not numeric; the lists never shrink.
void TGerenciadorStringGrid::GarantaColuna(int Col)
{
    const int total = qMax(ColCount(), Col + 1);
    while (colunasEditaveis_.size() < total) {
        colunasEditaveis_.append(true);
        tiposColuna_.append(cgdTexto);
        colunasNumericas_.append(false);
    }
}

int TGerenciadorStringGrid::ColCount() const
{
    return grid_->columnCount() - colunasOcultas_;
}

int TGerenciadorStringGrid::UltimaLinha() const
{
    return grid_->rowCount() - 1;
}

int TGerenciadorStringGrid::LinhaAtual() const
{
    return grid_->currentRow();
}

int TGerenciadorStringGrid::ColunaAtual() const
{
    return grid_->currentColumn();
}

void TGerenciadorStringGrid::SetColunaEditavel(int Col, bool Valor)
{
    GarantaColuna(Col);
    // Col must not be negative: GarantaColuna only grows the lists upwards.
    colunasEditaveis_[Col] = Valor;
}

bool TGerenciadorStringGrid::ColunaEditavel(int Col) const
{
    // A column with no entry yet counts as editable, a negative one does not.
    return Col >= 0 && Col < colunasEditaveis_.size() ? colunasEditaveis_.at(Col) : Col >= 0;
}

void TGerenciadorStringGrid::SetTipoColuna(int Col, TTipoColunaStringGrid Valor)
{
    GarantaColuna(Col);
    tiposColuna_[Col] = Valor;
}

TTipoColunaStringGrid TGerenciadorStringGrid::TipoColuna(int Col) const
{
    return Col >= 0 && Col < tiposColuna_.size() ? tiposColuna_.at(Col) : cgdTexto;
}

void TGerenciadorStringGrid::SetColunaNumerica(int Col, bool Valor)
{
    GarantaColuna(Col);
    colunasNumericas_[Col] = Valor;
}

bool TGerenciadorStringGrid::ColunaNumerica(int Col) const
{
    return Col >= 0 && Col < colunasNumericas_.size() && colunasNumericas_.at(Col);
}

QString TGerenciadorStringGrid::Celula(int Col, int Row) const
{
    const QTableWidgetItem* item = grid_->item(Row, Col);
    // A cell that never got an item reads as blank, the same as one holding empty text.
    return item ? item->text() : QString();
}

void TGerenciadorStringGrid::DefineCelula(int Col, int Row, const QString& Texto)
{
    // A position outside the table is ignored, so callers may write without checking the range
    // first.
    if (Row < 0 || Col < 0 || Row >= grid_->rowCount() || Col >= grid_->columnCount())
        return;
    if (QTableWidgetItem* item = grid_->item(Row, Col))
        item->setText(Texto);
    else
        grid_->setItem(Row, Col, new QTableWidgetItem(Texto));
}

QString TGerenciadorStringGrid::CelulaOculta(int I, int Row) const
{
    return Celula(ColCount() + I, Row);
}

void TGerenciadorStringGrid::SetCelulaOculta(int I, int Row, const QString& Texto)
{
    DefineCelula(ColCount() + I, Row, Texto);
}

void TGerenciadorStringGrid::DefineQuantidadeLinhas(int Quantidade)
{
    // One row is kept even for a quantity of 0, so there is a place to type.
    grid_->setRowCount(qMax(1, Quantidade));
}

bool TGerenciadorStringGrid::Marcado(int Col, int Row) const
{
    return gradeEcom::Marcado(Celula(Coluna(Col), Linha(Row)));
}

void TGerenciadorStringGrid::SetMarcado(int Col, int Row, bool Valor)
{
    DefineCelula(Coluna(Col), Linha(Row), gradeEcom::Marca(Valor));
}

QComboBox* TGerenciadorStringGrid::ComboAberto() const
{
    // The list is hidden and reused rather than destroyed, so existing is not the same as being
    // open.
    return combo_ && combo_->isVisible() ? combo_.data() : nullptr;
}

// --- events ------------------------------------------------------------------

void TGerenciadorStringGrid::EscreveTitulos()
{
    for (int i = 0; i < titulos_.size() && i < grid_->columnCount(); ++i)
        grid_->setHorizontalHeaderItem(i, new QTableWidgetItem(titulos_.at(i)));
}

void TGerenciadorStringGrid::ConectaEventos()
{
    // A second pass would save this manager's own delegate as the previous one, and
    // DesconectaEventos would then restore a delegate it deletes.
    if (conectado_)
        return;
    conectado_ = true;
    delegateAnterior_ = grid_->itemDelegate();
    delegate_ = new GerenciadorGridDelegate(this, grid_);
    grid_->setItemDelegate(static_cast<QAbstractItemDelegate*>(delegate_));
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    connect(grid_, &QTableWidget::currentCellChanged, this, &TGerenciadorStringGrid::CelulaSelecionada);
    // Ahead of the form's own key handling, so that Enter in the table, its
    // cell editor and its drop-down list stays the table's.
    qApp->installEventFilter(this);
}

void TGerenciadorStringGrid::DesconectaEventos()
{
    if (!conectado_)
        return;
    conectado_ = false;
    qApp->removeEventFilter(this);
    // The old delegate goes back before the new one is deleted, so the table never points to a
    // deleted delegate. If the table is already gone, it took the delegate, its child, with it.
    if (grid_) {
        disconnect(grid_, nullptr, this, nullptr);
        grid_->setItemDelegate(static_cast<QAbstractItemDelegate*>(delegateAnterior_));
        delete delegate_;
    }
    delegate_ = nullptr;
}

bool TGerenciadorStringGrid::PodeEditar() const
{
    return grid_->isEnabled() && editavel_;
}

// Turning editing off leaves the table enabled, so its rows can still be browsed. An open list is
// closed through FechaCombo, which still stores its text.
void TGerenciadorStringGrid::SetEditavel(bool Value)
{
    editavel_ = Value;
    if (Value)
        grid_->setEnabled(true);
    else
        FechaCombo();
}

bool TGerenciadorStringGrid::PermiteEditor(int Col, int Row)
{
    return Col >= FixedCols && Col < ColCount() && ColunaEditavel(Col) && LinhaEditavel(Row) && PodeEditar() &&
           TipoColuna(Col) == cgdTexto;
}

void TGerenciadorStringGrid::EditorAberto(QWidget* Editor, int Col, int Row)
{
    editor_ = Editor;
    QString valor = Celula(Col, Row);
    // Takes the row's snapshot as the editor opens, before any typed text reaches the cell, so a
    // cancel can bring the old values back.
    GridGetEditText(Col, Row, valor);
    if (auto* linha = qobject_cast<QLineEdit*>(Editor))
        connect(linha, &QLineEdit::textEdited, this,
                [this, Col, Row](const QString& Texto) { GridSetEditText(Col, Row, Texto); });
}

void TGerenciadorStringGrid::EditorFechado(QWidget* Editor)
{
    // The comparison keeps the late end of an earlier editor from clearing a newer one.
    if (editor_ == Editor)
        editor_ = nullptr;
}

// Ends editing the way a delegate does by itself: commitData writes the text to the cell, then
// closeEditor removes the widget, and NoHint keeps the table from moving to another cell. Callers
// that read the cell next rely on this; with no editor open it does nothing.
void TGerenciadorStringGrid::FechaEditor()
{
    if (!editor_ || !delegate_)
        return;
    auto* delegate = static_cast<QAbstractItemDelegate*>(delegate_);
    // A local copy is needed because closing the editor can reach EditorFechado, which clears
    // editor_.
    QWidget* editor = editor_;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    editor_ = nullptr;
}

void TGerenciadorStringGrid::CelulaSelecionada(int Row, int Col, int, int)
{
    // Qt reports -1 when the table has no current cell.
    if (Row < 0 || Col < 0)
        return;
    gerenciadorGridProtegido([&] {
        bool canSelect = Col >= FixedCols && Col < ColCount();
        GridSelectCell(Col, Row, canSelect);
    });
}

void TGerenciadorStringGrid::GridSelectCell(int ACol, int ARow, bool& CanSelect)
{
    // The list's text goes into its own cell before anything else about the selection is handled.
    FechaCombo();
    // Moving inside the row being edited keeps its snapshot. With row 2 in edit, going from column
    // 1 to 3 changes nothing, but going to row 3 replaces the snapshot, and row 2 can no longer be
    // restored.
    if (ARow != linhaEditada_)
        GuardaLinha(ARow);
    // ProximaColuna changes the current cell, so this method runs again for the column reached.
    if (!CanSelect)
        ProximaColuna(ACol);
}

void TGerenciadorStringGrid::GridDrawCell(QPainter* Painter, const QStyleOptionViewItem& Opcao, int ACol, int ARow)
{
    QStyleOptionViewItem opcao(Opcao);
    QStyle* estilo = opcao.widget ? opcao.widget->style() : QApplication::style();
    if (!LinhaEditavel(ARow))
        opcao.backgroundBrush = opcao.palette.button();
    // Image 0 is the cleared mark and image 1 the set one. With fewer than two images the cell
    // falls through and is drawn as text.
    if (TipoColuna(ACol) == cgdCheck && imagensCheck_.size() >= 2) {
        const bool marcado = Marcado(ACol, ARow);
        opcao.text.clear();
        // Draws background and selection without the text, so the image can go on top.
        estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, Painter, opcao.widget);
        const QIcon& imagem = imagensCheck_.at(marcado ? 1 : 0);
        const QSize tamanho = opcao.decorationSize.isValid() ? opcao.decorationSize : QSize(16, 16);
        const QRect r = opcao.rect;
        // Centres the image: in a cell from x 0 to 59 with a 16-pixel image, (0 + 59 - 16) / 2
        // puts its left edge at 21.
        imagem.paint(Painter, QRect((r.left() + r.right() - tamanho.width()) / 2,
                                    (r.top() + r.bottom() - tamanho.height()) / 2, tamanho.width(), tamanho.height()));
        return;
    }
    opcao.displayAlignment = (ColunaNumerica(ACol) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcao, Painter, opcao.widget);
}

void TGerenciadorStringGrid::AlternaMarca(int Col, int Row)
{
    SetMarcado(Col, Row, !Marcado(Col, Row));
    grid_->viewport()->update();
}

// Sets Key to 0 when the key has been used, which makes eventFilter swallow the event. A key left
// as it was goes on to the table, so a letter in a text column opens the normal editor.
void TGerenciadorStringGrid::GridKeyDown(int& Key, const QString& Texto, Qt::KeyboardModifiers)
{
    const int row = LinhaAtual();
    const int col = ColunaAtual();
    if (!PodeEditar() || row < PrimeiraLinha() || col < 0)
        return;
    const bool editavel = ColunaEditavel(col);
    if (gerenciadorGridTeclaEnter(Key)) {
        FechaCombo();
        TeclaEnter();
        Key = 0;
    } else if (Key == Qt::Key_Space) {
        if (editavel && TipoColuna(col) == cgdCheck) {
            AlternaMarca(col, row);
            Key = 0;
        } else if (editavel && TipoColuna(col) == cgdCombo) {
            MostraCombo(col, row);
            Key = 0;
        }
    } else if (Key == Qt::Key_Backspace) {
        if (editavel && TipoColuna(col) == cgdCombo) {
            // Emptied before MostraCombo, which copies the cell's text into the list and opens the
            // options at once when that text is blank.
            DefineCelula(col, row, QString());
            MostraCombo(col, row);
            Key = 0;
        }
    } else if (Key == Qt::Key_Delete) {
        AcaoExcluir(row);
        Key = 0;
    } else if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z)) {
        if (editavel && TipoColuna(col) == cgdCombo) {
            MostraCombo(col, row);
            // The key typed goes on into the list's text, as it would into
            // the control that now has the focus.
            if (QComboBox* combo = ComboAberto()) {
                combo->setEditText(Texto);
                GridSetEditText(col, row, Texto);
            }
            Key = 0;
        }
    }
}

// Posicao is in viewport coordinates, as indexAt expects.
void TGerenciadorStringGrid::GridMouseUp(Qt::MouseButton, const QPoint& Posicao)
{
    if (!PodeEditar())
        return;
    const QModelIndex indice = grid_->indexAt(Posicao);
    if (!indice.isValid() || indice.row() < PrimeiraLinha())
        return;
    const int col = indice.column();
    if (col < ColCount() && ColunaEditavel(col) && TipoColuna(col) == cgdCombo) {
        // Selecting closes whatever list is open, so it must come before MostraCombo or it would
        // close the new one.
        grid_->setCurrentCell(indice.row(), col);
        MostraCombo(col, indice.row());
        if (QComboBox* combo = ComboAberto())
            combo->showPopup();
    }
}

void TGerenciadorStringGrid::GridDblClick()
{
    const int col = ColunaAtual();
    const int row = LinhaAtual();
    if (PodeEditar() && row >= PrimeiraLinha() && ColunaEditavel(col) && TipoColuna(col) == cgdCheck) {
        AlternaMarca(col, row);
        // A mark toggled here is checked right away, while one toggled with the space bar waits
        // for Enter or the row's check.
        ValidaCelula(col, row);
    }
}

void TGerenciadorStringGrid::GridSetEditText(int, int ARow, const QString&)
{
    // If the current row is already marked as edited, the mark stays. This only marks; the
    // snapshot comes from GuardaLinha.
    if (linhaEditada_ != LinhaAtual())
        linhaEditada_ = ARow;
}

void TGerenciadorStringGrid::GridGetEditText(int, int ARow, QString&)
{
    IniciaEdicaoLinha(ARow);
}

// Sees the events of the whole application, so it first drops every type it has no use for. The
// list is tested before the editor and the table. Returning true swallows the event, false lets it
// continue to its target.
bool TGerenciadorStringGrid::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (!grid_ || !conectado_)
        return false;
    const QEvent::Type tipo = Evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick &&
        tipo != QEvent::FocusOut)
        return false;
    if (combo_ && (Objeto == combo_ || (Objeto->isWidgetType() && combo_->isAncestorOf(static_cast<QWidget*>(Objeto)))))
        return EventoDoCombo(Objeto, Evento);
    if (tipo == QEvent::KeyPress && editor_ && Objeto == editor_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Other keys belong to the editor itself. Enter is taken over so that the text is stored,
        // the focus is back on the table and the cell is checked in that order.
        if (!gerenciadorGridTeclaEnter(tecla->key()))
            return false;
        gerenciadorGridProtegido([&] {
            FechaEditor();
            grid_->setFocus();
            TeclaEnter();
        });
        return true;
    }
    if (tipo == QEvent::KeyPress && Objeto == grid_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        int key = tecla->key();
        gerenciadorGridProtegido([&] { GridKeyDown(key, tecla->text(), tecla->modifiers()); });
        return key == 0;
    }
    if (Objeto == grid_->viewport()) {
        // Mouse events are acted on but still passed along, so the table's own selection and
        // editing keep working.
        if (tipo == QEvent::MouseButtonRelease) {
            auto* rato = static_cast<QMouseEvent*>(Evento);
            const Qt::MouseButton botao = rato->button();
            const QPoint posicao = rato->position().toPoint();
            gerenciadorGridProtegido([&] { GridMouseUp(botao, posicao); });
        } else if (tipo == QEvent::MouseButtonDblClick) {
            gerenciadorGridProtegido([&] { GridDblClick(); });
        }
    }
    return false;
}

bool TGerenciadorStringGrid::EventoDoCombo(QObject* Objeto, QEvent* Evento)
{
    // Events of the list's inner widgets pass through. A negative row means FechaCombo has already
    // let go of the cell, so the focus loss caused by hiding the list is ignored here.
    if (Objeto != combo_ || linhaCombo_ < 0)
        return false;
    if (Evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(Evento)->reason();
        // Losing the focus to its own options is not leaving the list. A real loss calls
        // ComboExit(0), which stores the text without moving.
        if (razao != Qt::PopupFocusReason && !combo_->view()->isVisible())
            gerenciadorGridProtegido([&] { ComboExit(0); });
        return false;
    }
    if (Evento->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(Evento)->key();
    const bool listaAberta = combo_->view()->isVisible();
    // Up leaves for the row above only while the options are closed; when they are open it moves
    // among them.
    if (gerenciadorGridTeclaEnter(key) || key == Qt::Key_Tab || (key == Qt::Key_Up && !listaAberta)) {
        gerenciadorGridProtegido([&] { ComboExit(gerenciadorGridTeclaEnter(key) ? Qt::Key_Return : key); });
        return true;
    }
    return false;
}

// --- snapshot ------------------------------------------------------------------

void TGerenciadorStringGrid::GuardaLinha(int Row)
{
    LimpaEdicao();
    // Copies hidden columns too, so a restore also brings back the codes kept there.
    for (int c = 0; c < grid_->columnCount(); ++c)
        valoresGuardados_.append(Celula(c, Row));
    linhaGuardada_ = Row;
}

void TGerenciadorStringGrid::RestauraLinha()
{
    // Acts only when the edited row is the one saved and still exists. A row merely selected has
    // linhaEditada_ at -1 and is left alone.
    if (linhaEditada_ != -1 && linhaEditada_ == linhaGuardada_ && linhaEditada_ <= UltimaLinha()) {
        for (int c = 0; c < grid_->columnCount(); ++c)
            DefineCelula(c, linhaEditada_, c < valoresGuardados_.size() ? valoresGuardados_.at(c) : QString());
        LimpaEdicao();
    }
}

void TGerenciadorStringGrid::LimpaEdicao()
{
    linhaEditada_ = -1;
    linhaGuardada_ = -1;
    valoresGuardados_.clear();
}

void TGerenciadorStringGrid::IniciaEdicaoLinha(int Row)
{
    // Keeps the first snapshot through later edits: when a second cell of row 3 is changed, both
    // numbers are already 3, and the values from before the first change survive.
    if (Row == linhaEditada_ && Row == linhaGuardada_)
        return;
    GuardaLinha(Row);
    // Must follow GuardaLinha, which resets the mark to -1.
    linhaEditada_ = Row;
}

// --- drop-down list ------------------------------------------------------------

void TGerenciadorStringGrid::CarregaOpcoesCombo(int, int, QStringList& Items)
{
    Items.clear();
}

QComboBox* TGerenciadorStringGrid::RetornaCombo()
{
    if (!combo_) {
        // As a child of the viewport, the list can be placed with the cell rectangle that
        // visualRect returns.
        combo_ = new QComboBox(grid_->viewport());
        combo_->setObjectName(grid_->objectName() + u"Combo"_s);
        combo_->setEditable(true);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(8);
        if (QCompleter* completer = combo_->completer())
            completer->setCompletionMode(QCompleter::InlineCompletion);
        combo_->hide();
        linhaCombo_ = -1;
        colunaCombo_ = -1;
    }
    return combo_;
}

void TGerenciadorStringGrid::MostraCombo(int Col, int Row)
{
    // Stores the text of the cell the list was on before it is refilled for another.
    FechaCombo();
    const QRect celula = grid_->visualRect(grid_->model()->index(Row, Col));
    // A cell with no width, such as one in a hidden column, gets no list.
    if (celula.width() <= 0)
        return;
    QComboBox* combo = RetornaCombo();
    combo->setGeometry(celula.left(), celula.top(), celula.width() + 2, celula.height() + 2);
    QStringList itens;
    CarregaOpcoesCombo(Col, Row, itens);
    combo->clear();
    combo->addItems(itens);
    // Follows addItems because filling an empty list selects its first option; without this,
    // FechaCombo would write that option into the cell.
    combo->setEditText(Celula(Col, Row));
    linhaCombo_ = Row;
    colunaCombo_ = Col;
    combo->show();
    if (combo->focusPolicy() != Qt::NoFocus) {
        combo->setFocus();
        if (combo->currentText().trimmed().isEmpty())
            combo->showPopup();
    }
}

void TGerenciadorStringGrid::FechaCombo()
{
    // The position is taken and cleared before hiding, since hiding may take the focus away and
    // bring EventoDoCombo back here.
    const int row = linhaCombo_;
    const int col = colunaCombo_;
    linhaCombo_ = -1;
    colunaCombo_ = -1;
    if (!combo_)
        return;
    const QString texto = combo_->currentText();
    combo_->hidePopup();
    combo_->hide();
    // The row may have been removed while the list was open. The text is stored as it stands, even
    // when it is not one of the options.
    if (row >= 0 && col >= 0 && row <= UltimaLinha()) {
        // A value picked in the list changes its row as typing would.
        if (texto != Celula(col, row)) {
            // Runs before DefineCelula below, so the snapshot still holds the old value.
            IniciaEdicaoLinha(row);
            GridSetEditText(col, row, texto);
        }
        DefineCelula(col, row, texto);
    }
}

// Stores the text first, then moves by key: Up goes one row higher, Tab goes to the next column
// without checking the cell, Enter goes through the checks of TeclaEnter, and 0 stays put.
void TGerenciadorStringGrid::ComboExit(int Tecla)
{
    FechaCombo();
    if (Tecla == Qt::Key_Up) {
        if (LinhaAtual() > PrimeiraLinha() && grid_->focusPolicy() != Qt::NoFocus) {
            grid_->setFocus();
            grid_->setCurrentCell(LinhaAtual() - 1, ColunaAtual());
        }
    } else if (Tecla == Qt::Key_Tab) {
        grid_->setFocus();
        ProximaColuna(-1);
    } else if (gerenciadorGridTeclaEnter(Tecla)) {
        grid_->setFocus();
        TeclaEnter();
    }
}

// --- rows and columns ------------------------------------------------------------

void TGerenciadorStringGrid::LimpaGrid()
{
    // Closing the list writes its text into its cell, so it must happen before the cells are
    // emptied.
    FechaCombo();
    LimpaEdicao();
    EscreveTitulos();
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            DefineCelula(c, r, QString());
    grid_->setRowCount(1);
    grid_->setCurrentCell(PrimeiraLinha(), FixedCols);
}

bool TGerenciadorStringGrid::PrimeiraColuna()
{
    if (ColunaEditavel(FixedCols)) {
        grid_->setCurrentCell(LinhaAtual() < 0 ? PrimeiraLinha() : LinhaAtual(), FixedCols);
        return true;
    }
    return ProximaColuna(FixedCols);
}

// Returns false without moving when no editable column is left, which tells TeclaEnter that the
// row is finished. With FixedCols at 1 and five columns of which only 1 and 4 are editable,
// starting from 1 lands on 4, and starting from 4 gives false.
bool TGerenciadorStringGrid::ProximaColuna(int Col)
{
    const int inicio = Coluna(Col);
    for (int c = qMax(inicio + 1, FixedCols); c < ColCount(); ++c) {
        if (ColunaEditavel(c)) {
            grid_->setCurrentCell(LinhaAtual() < 0 ? PrimeiraLinha() : LinhaAtual(), c);
            return true;
        }
    }
    return false;
}

bool TGerenciadorStringGrid::ProximaLinha(int Row)
{
    const int proxima = Linha(Row) + 1;
    if (proxima <= UltimaLinha()) {
        grid_->setCurrentCell(proxima, ColunaAtual() < FixedCols ? FixedCols : ColunaAtual());
        PrimeiraColuna();
    } else if (incluiAoFinal_) {
        IncluiLinha();
    }
    return true;
}

bool TGerenciadorStringGrid::TeclaEnter()
{
    // The checks read the cell, so the editor's text has to be stored first.
    FechaEditor();
    const int row = LinhaAtual();
    if (!ValidaCelula(ColunaAtual(), row))
        return false;
    if (ProximaColuna(-1))
        return true;
    // Checks the whole row again, since columns the user never visited have not been checked yet.
    if (!ValidaLinha(row))
        return false;
    ProximaLinha(-1);
    return true;
}

bool TGerenciadorStringGrid::ValidaCelula(int, int)
{
    return true;
}

bool TGerenciadorStringGrid::ValidaLinha(int Row)
{
    const int row = Linha(Row);
    for (int c = FixedCols; c < ColCount(); ++c)
        if (!ValidaCelula(c, row))
            return false;
    return true;
}

bool TGerenciadorStringGrid::ValidaGrid()
{
    // Blank rows are skipped, so the empty row waiting for input at the end does not block the
    // check.
    for (int r = PrimeiraLinha(); r <= UltimaLinha(); ++r)
        if (!LinhaVazia(r) && !ValidaLinha(r))
            return false;
    return true;
}

bool TGerenciadorStringGrid::LinhaVazia(int Row)
{
    const int row = Linha(Row);
    // Hidden columns count: a row that holds only a hidden code is not blank.
    for (int c = FixedCols; c < grid_->columnCount(); ++c)
        if (!Celula(c, row).trimmed().isEmpty())
            return false;
    return true;
}

void TGerenciadorStringGrid::IncluiLinha()
{
    // A blank last row is reused, so repeated calls do not pile up empty rows.
    if (!LinhaVazia(UltimaLinha()))
        grid_->setRowCount(grid_->rowCount() + 1);
    grid_->setCurrentCell(UltimaLinha(), ColunaAtual() < FixedCols ? FixedCols : ColunaAtual());
    PrimeiraColuna();
    LimpaEdicao();
}

void TGerenciadorStringGrid::ExcluiLinha(int Row)
{
    const int row = Linha(Row);
    // Deletes by moving text up. With A, B and C in rows 0 to 2, deleting row 1 copies C over B,
    // blanks row 2 and removes it. A single row is blanked and kept.
    for (int r = row; r < UltimaLinha(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            DefineCelula(c, r, Celula(c, r + 1));
    for (int c = 0; c < grid_->columnCount(); ++c)
        DefineCelula(c, UltimaLinha(), QString());
    if (grid_->rowCount() > 1)
        grid_->setRowCount(grid_->rowCount() - 1);
    LimpaEdicao();
}

bool TGerenciadorStringGrid::PodeExcluirLinha(int)
{
    return permiteExcluir_;
}

bool TGerenciadorStringGrid::LinhaEditavel(int)
{
    return true;
}

// --- checks ------------------------------------------------------------------------

void TGerenciadorStringGrid::SelecionaCelula(int Col, int Row)
{
    grid_->setCurrentCell(Row, Col);
    if (grid_->focusPolicy() != Qt::NoFocus)
        grid_->setFocus();
}

// The result is false in every case, so a check can return this call directly.
bool TGerenciadorStringGrid::Falha(const QString& Mensagem, int Col, int Row)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    SelecionaCelula(Col, Row);
    return false;
}

bool TGerenciadorStringGrid::ValidaPreenchido(int Col, int Row)
{
    const int col = Coluna(Col), row = Linha(Row);
    if (!Celula(col, row).trimmed().isEmpty())
        return true;
    return Falha(u"%1 não pode ficar em branco."_s.arg(titulos_.value(col)), col, row);
}

bool TGerenciadorStringGrid::ValidaTamanho(int Col, int Row, int Maximo)
{
    const int col = Coluna(Col), row = Linha(Row);
    if (Celula(col, row).trimmed().size() <= Maximo)
        return true;
    return Falha(u"%1 não pode ter mais de %2 caracteres."_s.arg(titulos_.value(col)).arg(Maximo), col, row);
}

bool TGerenciadorStringGrid::ValidaNumero(int Col, int Row, const QString& Mascara)
{
    const int col = Coluna(Col), row = Linha(Row);
    const QString texto = Celula(col, row).trimmed();
    // The trimmed text is stored even when it turns out not to be a number; a valid one is then
    // rewritten with the mask.
    DefineCelula(col, row, texto);
    if (const std::optional<double> valor = gradeEcom::LeNumero(texto)) {
        DefineCelula(col, row, formatarMascara(Mascara, *valor));
        return true;
    }
    return Falha(u"\"%1\" não é um valor numérico válido."_s.arg(texto), col, row);
}

bool TGerenciadorStringGrid::ValidaNaoNegativo(int Col, int Row)
{
    const int col = Coluna(Col), row = Linha(Row);
    // Text that cannot be read counts as 0 and passes, so ValidaNumero has to run first to catch
    // it.
    if (gradeEcom::LeNumero(Celula(col, row)).value_or(0) >= 0)
        return true;
    return Falha(u"%1 não pode ser inferior a zero."_s.arg(titulos_.value(col)), col, row);
}

bool TGerenciadorStringGrid::ValidaNaoZero(int Col, int Row)
{
    const int col = Coluna(Col), row = Linha(Row);
    // Only a value above 0 passes; a negative or unreadable one fails as well.
    if (gradeEcom::LeNumero(Celula(col, row)).value_or(0) > 0)
        return true;
    return Falha(u"%1 não pode ser zero."_s.arg(titulos_.value(col)), col, row);
}

bool TGerenciadorStringGrid::ValidaNaoRepetido(int Col, int Row)
{
    const int col = Coluna(Col), row = Linha(Row);
    const QString texto = Celula(col, row).trimmed();
    // Looks only at the rows above, so the later of two equal values is the one reported: with A,
    // B, A, row 2 fails and row 0 passes. Two blanks also count as equal.
    for (int r = PrimeiraLinha(); r < row; ++r)
        if (Celula(col, r).trimmed() == texto)
            return Falha(u"O valor de %1 está repetido."_s.arg(titulos_.value(col)), col, row);
    return true;
}

// --- the form's buttons -----------------------------------------------------------

void TGerenciadorStringGrid::AcaoIncluir()
{
    IncluiLinha();
    grid_->setFocus();
}

void TGerenciadorStringGrid::AcaoAlterar(int Row)
{
    grid_->setCurrentCell(Linha(Row), ColunaAtual() < FixedCols ? FixedCols : ColunaAtual());
    PrimeiraColuna();
    grid_->setFocus();
    // Opens an editor only when the column reached holds text; PermiteEditor refuses the others.
    grid_->edit(grid_->currentIndex());
}

void TGerenciadorStringGrid::AcaoExcluir(int Row)
{
    FechaEditor();
    if (UltimaLinha() == PrimeiraLinha() && LinhaVazia(PrimeiraLinha()))
        return;
    // Tested here as well, so an override of PodeExcluirLinha need not look at the permission
    // itself.
    if (editor_ || !permiteExcluir_)
        return;
    if (PodeExcluirLinha(Linha(Row)) && TMessageUtil::Perguntar(u"Confirma a exclusão desta linha?"_s))
        ExcluiLinha(LinhaAtual());
}

void TGerenciadorStringGrid::AcaoCancelar()
{
    // Closing the editor stores its text, so it has to come before the restore, which then
    // overwrites it.
    FechaEditor();
    RestauraLinha();
    grid_->setFocus();
}

void TGerenciadorStringGrid::AcaoConfirmar()
{
    FechaEditor();
    if (ValidaLinha(LinhaAtual())) {
        // Drops the snapshot once the row passes, so a later cancel cannot undo it. When the check
        // fails, the snapshot stays.
        LimpaEdicao();
        ProximaLinha(-1);
    }
    grid_->setFocus();
}
