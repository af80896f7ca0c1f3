/*
 * Shows the engine's tax rows in a table view and passes what the user does there back to the
 * engine. The model reads and writes each cell through the engine and keeps no copy of the rows,
 * while the delegate supplies the cell editors. The panel forwards cell changes and clicks, and
 * implements the callbacks through which the engine repaints, positions or focuses the grid. Its
 * event filter on the application sees key presses first: it refuses characters the grid does not
 * take, and on Enter or Tab commits an open editor before moving on. Model, delegate and panel
 * share the one engine that the panel owns.
 */
#include "registers/taxes/screens/perfil/painel_tributacao_uf.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The engine's 27 rows as the grid's model: each cell's text, editable when
// the engine says so; an edit goes through the engine's field checks.
class TModeloTributacaoUF : public QAbstractTableModel {
public:
    explicit TModeloTributacaoUF(TTributacaoUFPerfil& Motor, QObject* Pai) : QAbstractTableModel(Pai), motor_(Motor) {}

    // The table is flat, so a valid parent has no rows below it.
    int rowCount(const QModelIndex& Pai) const override { return Pai.isValid() ? 0 : motor_.QuantidadeLinhas(); }
    int columnCount(const QModelIndex& Pai) const override { return Pai.isValid() ? 0 : kColunasUF; }

    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        // Other roles get an empty value, which leaves fonts, colours and alignment to the view's
        // defaults.
        if (!Indice.isValid() || (Papel != Qt::DisplayRole && Papel != Qt::EditRole))
            return {};
        const auto coluna = static_cast<TColunaUF>(Indice.column());
        const QString texto = motor_.Celula(Indice.row(), coluna);
        // The ICMS rate is shown with two decimals ("0.00"), edited as typed.
        if (Papel == Qt::DisplayRole && coluna == TColunaUF::AliquotaICMS && !texto.trimmed().isEmpty()) {
            bool ok = false;
            const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok)
                return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        }
        return texto;
    }

    bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override
    {
        if (!Indice.isValid() || Papel != Qt::EditRole)
            return false;
        const auto coluna = static_cast<TColunaUF>(Indice.column());
        // The relief reason arrives as the numeric code that the combo box holds, not as text, so
        // it has its own way into the engine.
        if (coluna == TColunaUF::MostraMotivoDesoneracao)
            motor_.DefinirMotivo(Indice.row(), Valor.toInt());
        else
            motor_.AlteraCelula(Indice.row(), coluna, Valor.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& Indice) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(Indice);
        // The engine is asked for the single cell, so within one column some rows may be editable
        // and others not.
        if (Indice.isValid() && motor_.ColunaEditavel(Indice.row(), static_cast<TColunaUF>(Indice.column())))
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override
    {
        // The order must follow TColunaUF, because the same column number picks the title here and
        // is cast to TColunaUF elsewhere in the model.
        static const QString titulos[kColunasUF] = {
            u"UF"_s,          u"CST"_s,       u"CSOSN"_s,        u"CFOP"_s,
            u"Alíquota ICMS"_s, u"% Base ICMS"_s, u"Alíquota ST"_s,  u"% Base ST"_s,
            u"% MVA ST"_s,    u"Alíquota FCP"_s, u"Alíquota FCP ST"_s, u"Motivo Desoneração"_s,
        };
        if (Orientacao == Qt::Horizontal && Papel == Qt::DisplayRole && Secao >= 0 && Secao < kColunasUF)
            return titulos[Secao];
        return QAbstractTableModel::headerData(Secao, Orientacao, Papel);
    }

    void Atualizar()
    {
        beginResetModel();
        endResetModel();
    }
    void AtualizarCelulas()
    {
        // Announces the whole grid as changed, with 27 rows from row 0 to row 26. Unlike a model
        // reset, this keeps the current cell and the selection.
        emit dataChanged(index(0, 0), index(rowCount({}) - 1, kColunasUF - 1));
    }

private:
    TTributacaoUFPerfil& motor_;
};

namespace {

// The cells' editors: a line edit that takes only what the grid accepts,
// and for the relief reason a list of the reasons of the row's CST.
class TDelegadoTributacaoUF : public QStyledItemDelegate {
public:
    TDelegadoTributacaoUF(TTributacaoUFPerfil& Motor, QObject* Pai) : QStyledItemDelegate(Pai), motor_(Motor)
    {
    }

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        if (static_cast<TColunaUF>(Indice.column()) == TColunaUF::MostraMotivoDesoneracao) {
            auto* combo = new QComboBox(Pai);
            // The description is what the user sees; the code travels as item data and is what
            // setEditorData looks up and setModelData writes.
            for (const TMotivoDesoneracaoUF& m : motor_.MotivosDaLinha(Indice.row()))
                combo->addItem(m.Descricao, m.Codigo);
            // Remembered so that AbrirListaMotivos can open the list once the view has created
            // this editor.
            ultimaLista = combo;
            return combo;
        }
        return QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
    }

    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            // A code that is not in the row's list selects the first reason, and committing the
            // editor then stores that first reason in the row.
            const int i = combo->findData(motor_.Linha(Indice.row()).MotivoDesoneracao);
            combo->setCurrentIndex(i < 0 ? 0 : i);
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Indice);
    }

    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            // Hands over the code instead of the visible text, since the model turns this value
            // into an integer.
            Modelo->setData(Indice, combo->currentData(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Modelo, Indice);
    }

    // Becomes null by itself when the view destroys the editor, so a closed list is not used
    // again. It is mutable because createEditor is const.
    mutable QPointer<QComboBox> ultimaLista;

private:
    TTributacaoUFPerfil& motor_;
};

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count.
bool ehEnter(const QKeyEvent* Tecla)
{
    return Tecla->key() == Qt::Key_Return || Tecla->key() == Qt::Key_Enter;
}

}  // namespace

TPainelTributacaoUF::TPainelTributacaoUF(QWidget* Pai)
    : QGroupBox(u" Tributação por estado (UF) "_s, Pai), motor_(this)
{
    setObjectName(u"gbTributacaoPorUF"_s);
    auto* layout = new QVBoxLayout(this);
    dbgTributacaoPorUF = new QTableView(this);
    dbgTributacaoPorUF->setObjectName(u"dbgTributacaoPorUF"_s);
    modelo_ = new TModeloTributacaoUF(motor_, this);
    dbgTributacaoPorUF->setModel(modelo_);
    // The view does not take ownership of its delegate, so the panel is made the delegate's
    // parent.
    dbgTributacaoPorUF->setItemDelegate(new TDelegadoTributacaoUF(motor_, this));
    dbgTributacaoPorUF->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgTributacaoPorUF->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    dbgTributacaoPorUF->verticalHeader()->setDefaultSectionSize(20);
    dbgTributacaoPorUF->verticalHeader()->hide();
    dbgTributacaoPorUF->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dbgTributacaoPorUF->horizontalHeader()->setStretchLastSection(true);
    // Qt calls the filter installed last first, so the order of construction decides who sees a
    // key first.
    qApp->installEventFilter(this);
    layout->addWidget(dbgTributacaoPorUF);

    // This must follow setModel, which creates the selection model connected here. The old cell is
    // left before the new one is entered, so the engine sees exit and entry in that order.
    connect(dbgTributacaoPorUF->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Atual, const QModelIndex& Anterior) {
                if (Anterior.isValid())
                    motor_.dbgTributacaoPorUFColExit(Anterior.row(), static_cast<TColunaUF>(Anterior.column()));
                if (Atual.isValid()) {
                    colunaAtual_ = Atual.column();
                    motor_.dbgTributacaoPorUFColEnter(Atual.row(), static_cast<TColunaUF>(Atual.column()));
                }
            });
    // A click on the cell that is already current raises no currentChanged, so clicks are reported
    // separately.
    connect(dbgTributacaoPorUF, &QTableView::clicked, this,
            [this](const QModelIndex& Indice) { dbgTributacaoPorUFCellClick(Indice.row(), Indice.column()); });
}

TPainelTributacaoUF::~TPainelTributacaoUF()
{
    // Detaches the engine from the panel first, so that it cannot call back into a view that is
    // being destroyed.
    motor_.DefinirVisao(nullptr);
}

void TPainelTributacaoUF::dbgTributacaoPorUFColEnter()
{
    const QModelIndex i = dbgTributacaoPorUF->currentIndex();
    if (i.isValid())
        motor_.dbgTributacaoPorUFColEnter(i.row(), static_cast<TColunaUF>(i.column()));
}

void TPainelTributacaoUF::dbgTributacaoPorUFCellClick(int Linha, int Coluna)
{
    motor_.dbgTributacaoPorUFCellClick(Linha, static_cast<TColunaUF>(Coluna));
}

void TPainelTributacaoUF::AtualizarGrade()
{
    modelo_->AtualizarCelulas();
}

void TPainelTributacaoUF::PosicionarGrade(int Linha, TColunaUF Coluna)
{
    const QModelIndex i = modelo_->index(Linha, static_cast<int>(Coluna));
    // Moving to another cell raises currentChanged, so the engine's exit and entry handlers run
    // during this call, also when the engine itself asked for the move.
    dbgTributacaoPorUF->setCurrentIndex(i);
    dbgTributacaoPorUF->scrollTo(i);
}

void TPainelTributacaoUF::FocarGrade()
{
    dbgTributacaoPorUF->setFocus(Qt::OtherFocusReason);
}

void TPainelTributacaoUF::MostrarAbaTributacoes()
{
    // The tab page that holds the panel comes forward, on every tab widget
    // around it.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i) == this || abas->widget(i)->isAncestorOf(this))
                    abas->setCurrentIndex(i);
}

void TPainelTributacaoUF::AbrirListaMotivos()
{
    // Without an editable current cell there is no editor to open, so the request is dropped.
    const QModelIndex i = dbgTributacaoPorUF->currentIndex();
    if (!i.isValid() || !(modelo_->flags(i) & Qt::ItemIsEditable))
        return;
    // Has to come before ultimaLista is read, because opening the editor is what makes the
    // delegate create the combo box.
    dbgTributacaoPorUF->edit(i);
    auto* delegado = static_cast<TDelegadoTributacaoUF*>(dbgTributacaoPorUF->itemDelegate());
    if (delegado->ultimaLista && isVisible())
        delegado->ultimaLista->showPopup();
}

// Returns true when the key is used up here and false when it should go on to its widget.
bool TPainelTributacaoUF::teclaNaGrade(QKeyEvent* Tecla)
{
    const QModelIndex i = dbgTributacaoPorUF->currentIndex();
    if (Tecla->key() == Qt::Key_Tab) {
        // Both an unset ProximoAoTab and a null answer fall back to the next control in focus
        // order.
        if (QWidget* w = ProximoAoTab ? ProximoAoTab() : nullptr)
            w->setFocus(Qt::TabFocusReason);
        else
            focusNextChild();
        return true;
    }
    if (ehEnter(Tecla)) {
        // With no current cell, the first Enter only starts the walk, at the CST of row 0.
        if (!i.isValid()) {
            PosicionarGrade(0, TColunaUF::CST);
            return true;
        }
        if (i.column() < kColunasUF - 1) {
            dbgTributacaoPorUF->setCurrentIndex(modelo_->index(i.row(), i.column() + 1));
        } else if (i.row() < motor_.QuantidadeLinhas() - 1) {
            // The new row starts at CST, which skips the state's own column.
            dbgTributacaoPorUF->setCurrentIndex(modelo_->index(i.row() + 1, static_cast<int>(TColunaUF::CST)));
        } else {
            focusNextChild();
        }
        return true;
    }
    const QString texto = Tecla->text();
    // Keys such as Backspace give no printable text and pass. A refused printable character is
    // swallowed here, before it could open an editor.
    if (!texto.isEmpty() && texto.at(0).isPrint() && !TTributacaoUFPerfil::dbgTributacaoPorUFKeyPress(texto.at(0)))
        return true;
    return false;
}

// A key press its widget ignores is offered to the parent widgets too, and each delivery passes
// this filter. Handling only the one addressed to the focus widget keeps a single Enter from
// moving several cells.
bool TPainelTributacaoUF::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The panel sees the keys of its grid and of the cell editors before the
    // form does (its filter on the application came after the form's), so
    // that Enter walks the cells instead of leaving the grid.
    if (Evento->type() != QEvent::KeyPress || Objeto != QApplication::focusWidget())
        return QGroupBox::eventFilter(Objeto, Evento);
    auto* tecla = static_cast<QKeyEvent*>(Evento);
    if (Objeto == dbgTributacaoPorUF)
        return teclaNaGrade(tecla);
    auto* editor = qobject_cast<QWidget*>(Objeto);
    // Cell editors live inside the grid, so any other focused widget is none of this panel's
    // business.
    if (!editor || !dbgTributacaoPorUF->isAncestorOf(editor))
        return QGroupBox::eventFilter(Objeto, Evento);
    if (ehEnter(tecla) || tecla->key() == Qt::Key_Tab) {
        // The cell's editor: its text goes through the checks, then the
        // key acts as on the grid.
        auto* delegado = dbgTributacaoPorUF->itemDelegate();
        // The commit must come before the close: it makes the view write the editor's content to
        // the model, while closing alone would drop it. NoHint stops the view from opening a
        // neighbouring editor, as teclaNaGrade chooses the next cell.
        emit delegado->commitData(editor);
        emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
        dbgTributacaoPorUF->setFocus(Qt::OtherFocusReason);
        return teclaNaGrade(tecla);
    }
    // Only text editors are filtered by character; the list of reasons gets its keys unfiltered.
    if (qobject_cast<QLineEdit*>(editor)) {
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto.at(0).isPrint() &&
            !TTributacaoUFPerfil::dbgTributacaoPorUFKeyPress(texto.at(0)))
            return true;
    }
    return false;
}
