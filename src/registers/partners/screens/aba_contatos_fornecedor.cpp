/*
 * Shows the supplier's contacts in a table and passes what the user does there to the engine,
 * which holds the data. The engine draws the grid through MostrarContatos; typed text and cursor
 * moves go back through the table's signals, and keys through two event filters, one on the grid
 * and one on the open cell editor. The flag mostrando_ keeps a redraw from being taken for user
 * input. Engine rows count from 1 and table rows from 0, so each crossing adds or subtracts one.
 */
#include "registers/partners/screens/aba_contatos_fornecedor.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "registers/partners/contatos_linhas_fornecedor.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cell editor of the contacts grid: the name column takes at most its
// length; the phone columns drop the keys they do not take; Enter takes the
// cell and hands the key to the page.
class AbaContatosDelegado : public QStyledItemDelegate {
public:
    AbaContatosDelegado(TAbaContatosFornecedor* Pagina) : QStyledItemDelegate(Pagina), pagina_(Pagina) {}

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& I) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(Pai, Opcao, I);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A limit of zero or less leaves the editor's length as it is.
            if (const int limite = TContatosLinhasFornecedor::LimiteEditor(I.column()); limite > 0)
                e->setMaxLength(limite);
            // The event filter receives the editor but no model index, so the column travels with
            // the editor as a property.
            e->setProperty("colunaContato", I.column());
        }
        return w;
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QWidget*>(Objeto);
            const auto* k = static_cast<QKeyEvent*>(Evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // The order matters: commitData writes the text to the table, whose cellChanged
                // hands it to the engine, and TeclaEnter then works on the new value. NoHint keeps
                // the view from opening another cell by itself.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                pagina_->TeclaEnter();
                return true;
            }
            const int coluna = editor ? editor->property("colunaContato").toInt() : 0;
            // Keys without text, such as the arrows, pass unchecked. For the rest the first
            // character decides, and a refused one is swallowed before the editor sees it.
            if (!k->text().isEmpty() && !TContatosLinhasFornecedor::GridContatosKeyPress(coluna, k->text().at(0)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(Objeto, Evento);
    }

private:
    TAbaContatosFornecedor* pagina_;
};

}  // namespace

TAbaContatosFornecedor::TAbaContatosFornecedor(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(u"tbsContatos"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grade_ = new QTableWidget(1, 5, this);
    grade_->setObjectName(u"GridContatos"_s);
    grade_->verticalHeader()->hide();
    grade_->verticalHeader()->setDefaultSectionSize(19);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setItemDelegate(new AbaContatosDelegado(this));
    grade_->installEventFilter(this);
    const int larguras[] = {200, 110, 220, 150, 110};
    for (int c = 0; c < 5; ++c)
        grade_->setColumnWidth(c, larguras[c]);
    layout->addWidget(grade_);
    HabilitarEdicaoContatos(false);

    // The signal also fires when MostrarContatos places items, hence the test of mostrando_. Table
    // row 0 is sent as row 1, and a missing item as empty text.
    connect(grade_, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        if (mostrando_ || !motor_)
            return;
        const QTableWidgetItem* i = grade_->item(Linha, Coluna);
        motor_->SetCelula(Linha + 1, Coluna, i ? i->text() : QString());
    });
    // The table reports row -1 when no cell is current, and that is not passed on as a cursor
    // position.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (!mostrando_ && motor_ && Linha >= 0)
            motor_->SetCursor(Linha + 1, qMax(0, Coluna));
    });
    // Watched on the whole application because focus may sit in a cell editor, a child of the
    // grid. Moving from the grid into its editor is therefore no exit; a null Agora, as when the
    // window is deactivated, counts as one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Agora) {
        if (motor_ && naGrade(Antes) && !naGrade(Agora))
            protegido([this] { motor_->GridContatosExit(); });
    });
}

bool TAbaContatosFornecedor::naGrade(QWidget* W) const
{
    return W && (W == grade_ || grade_->isAncestorOf(W));
}

// Exceptions must not travel through Qt's event loop, so a failure of the engine ends here as an
// error box.
void TAbaContatosFornecedor::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TAbaContatosFornecedor::showEvent(QShowEvent* Evento)
{
    QWidget::showEvent(Evento);
    if (motor_)
        motor_->tbsContatosShow();
}

void TAbaContatosFornecedor::MostrarContatos(const QStringList& Titulos, const QList<QStringList>& Linhas, int Linha,
                                             int Coluna)
{
    // Raised before the first change, since resizing and filling the table emit the same signals
    // as the user's typing and cursor moves.
    mostrando_ = true;
    grade_->setColumnCount(static_cast<int>(Titulos.size()));
    grade_->setHorizontalHeaderLabels(Titulos);
    grade_->setRowCount(static_cast<int>(Linhas.size()));
    const QPalette paleta = grade_->palette();
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Titulos.size(); ++c) {
            // value() gives an empty text where a row has fewer cells than there are titles.
            auto* item = new QTableWidgetItem(Linhas.at(l).value(c));
            // The grid's odd rows (the first data row is row 1) in the
            // tooltip colours.
            if ((l + 1) % 2 == 1) {
                item->setBackground(paleta.color(QPalette::ToolTipBase));
                item->setForeground(paleta.color(QPalette::ToolTipText));
            }
            grade_->setItem(l, c, item);
        }
    // Linha 1 selects table row 0. A row outside the list leaves the cursor wherever the table put
    // it.
    if (Linha >= 1 && Linha <= Linhas.size())
        grade_->setCurrentCell(Linha - 1, Coluna);
    mostrando_ = false;
}

void TAbaContatosFornecedor::HabilitarEdicaoContatos(bool Sim)
{
    // This only governs opening an editor: cursor moves, Enter and Delete still reach the engine
    // when editing is off.
    grade_->setEditTriggers(Sim ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                      | QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

void TAbaContatosFornecedor::FocarContatos()
{
    grade_->setFocus();
}

void TAbaContatosFornecedor::TeclaEnter()
{
    protegido([this] {
        if (motor_)
            motor_->GridContatosKeyDown(TContatosLinhasFornecedor::Tecla::Enter);
    });
}

bool TAbaContatosFornecedor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Handles the keys pressed on the grid itself; while a cell is being edited they go to the
    // delegate's filter instead.
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress && motor_) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            TeclaEnter();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            protegido([this] { motor_->GridContatosKeyDown(TContatosLinhasFornecedor::Tecla::Delete); });
            return true;
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
