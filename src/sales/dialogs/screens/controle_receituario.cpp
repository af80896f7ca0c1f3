/*
 * Asks for a prescription number per product in a modal grid and rewrites the caller's list with
 * the answers. Executar fills the grid, waits for the user and reads the cells back. Enter in the
 * grid takes a path of its own: TeclaEnter commits the open editor and queues EnterNaGrade, which
 * may copy the number down and then moves to the next row. The grid methods use the cell items
 * without testing them, so every row must have its items set, as Executar does.
 */
#include "sales/dialogs/screens/controle_receituario.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The prescription number's editor: ten digits at most.
class TEditorReceituario : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(Pai);
        e->setObjectName(u"EditorReceituario"_s);
        e->setMaxLength(10);
        // The pattern also accepts an empty text, so a number can be erased again. The validator
        // belongs to the editor and goes with it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), e));
        return e;
    }
};

}  // namespace

TFControleReceituario::TFControleReceituario(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FControleReceituario"_s);
    setWindowTitle(u"Controle de Receituário"_s);
    auto* geral = new QVBoxLayout(this);
    GridProdutos = new QTableWidget(0, 3, this);
    GridProdutos->setObjectName(u"GridProdutos"_s);
    GridProdutos->setHorizontalHeaderLabels({u"Código"_s, u"Descrição Produto"_s, u"Receituário"_s});
    GridProdutos->verticalHeader()->hide();
    GridProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    // Includes the trigger for a change of current cell, so moving to a number cell opens its
    // editor without a further key or click.
    GridProdutos->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The view does not take ownership of a column delegate, so the grid is made its parent. The
    // pointer is kept because TeclaEnter emits the delegate's commitData.
    editor_ = new TEditorReceituario(GridProdutos);
    GridProdutos->setItemDelegateForColumn(kColunaReceituario, editor_);
    const int larguras[] = {90, 311, 119};
    for (int c = 0; c < 3; ++c)
        GridProdutos->setColumnWidth(c, larguras[c]);
    // The column widths add up to 520, which makes the minimum 544. Change it together with
    // larguras.
    GridProdutos->setMinimumWidth(90 + 311 + 119 + 24);
    geral->addWidget(GridProdutos);
    CbRepete = new QCheckBox(u"Repetir número do receituário ao confirmar"_s, this);
    CbRepete->setObjectName(u"CbRepete"_s);
    geral->addWidget(CbRepete);
    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtLimpar = new QPushButton(u"&Limpar"_s, this);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton* b : {BtOk, BtLimpar, BtSair}) {
        // Enter belongs to TeclaEnter here; an auto-default button could take it and close the
        // dialog.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtLimpar, &QPushButton::clicked, this, &TFControleReceituario::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFControleReceituario::Executar(QList<TReceituarioItem>& Lista)
{
    if (Lista.isEmpty())
        return true;
    GridProdutos->setRowCount(int(Lista.size()));
    for (int r = 0; r < Lista.size(); ++r) {
        const TReceituarioItem& item = Lista.at(r);
        const QStringList textos{item.CodProd, item.Descricao, item.NumReceituario};
        for (int c = 0; c < 3; ++c) {
            auto* celula = new QTableWidgetItem(textos.at(c));
            // Code and description are shown only; the number is the one cell that can be edited.
            if (c != kColunaReceituario)
                celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
            GridProdutos->setItem(r, c, celula);
        }
    }
    // Row 0 exists because an empty list has already returned.
    GridProdutos->setCurrentCell(0, kColunaReceituario);
    GridProdutos->setFocus();
    // Leaves before Lista is touched, so whatever was typed is dropped.
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return false;
    // Collected apart and assigned at the end. With the numbers "123", blank and "456", Lista ends
    // up with two items and the answer is false. A cell of spaces counts as blank.
    QList<TReceituarioItem> informados;
    bool todos = true;
    for (int r = 0; r < GridProdutos->rowCount(); ++r) {
        const QString numero = GridProdutos->item(r, kColunaReceituario)->text().trimmed();
        if (numero.isEmpty()) {
            todos = false;
            continue;
        }
        informados.append({GridProdutos->item(r, 0)->text(), GridProdutos->item(r, 1)->text(), numero});
    }
    Lista = informados;
    return todos;
}

bool TFControleReceituario::FControleReceituario(QList<TReceituarioItem>& Lista)
{
    QPointer<TFControleReceituario> tela = new TFControleReceituario(QApplication::activeWindow());
    const bool resultado = tela->Executar(Lista);
    if (!tela.isNull())
        tela->deleteLater();
    return resultado;
}

void TFControleReceituario::Registrar()
{
    Registro<TDialogoReceituarioDigEmNf>::registrar(&TFControleReceituario::FControleReceituario);
}

void TFControleReceituario::EnterNaGrade()
{
    const int linha = GridProdutos->currentRow();
    // The current row is -1 when no cell is current.
    if (linha < 0 || GridProdutos->currentColumn() != kColunaReceituario)
        return;
    // On the last row nothing follows to fill or move to, so the focus goes to OK. With three
    // rows, row 2 gives 3 >= 3.
    if (linha + 1 >= GridProdutos->rowCount()) {
        BtOk->setFocus();
        return;
    }
    if (CbRepete->isChecked()) {
        const QString numero = GridProdutos->item(linha, kColunaReceituario)->text();
        // Fills blank rows only: with "55" on row 0, row 1 blank and "77" on row 2, row 1 becomes
        // "55" and row 2 keeps "77". This runs before the row moves, so the next editor opens with
        // the copied number.
        for (int r = linha + 1; r < GridProdutos->rowCount(); ++r) {
            QTableWidgetItem* celula = GridProdutos->item(r, kColunaReceituario);
            if (celula->text().trimmed().isEmpty())
                celula->setText(numero);
        }
    }
    GridProdutos->setCurrentCell(linha + 1, kColunaReceituario);
}

// Empties the numbers alone; the product rows and the repeat option stay.
void TFControleReceituario::BtLimparClick()
{
    for (int r = 0; r < GridProdutos->rowCount(); ++r)
        GridProdutos->item(r, kColunaReceituario)->setText({});
}

bool TFControleReceituario::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // While a number is being typed the focus is on the editor, a descendant of the grid, so both
    // cases are needed.
    if (foco == GridProdutos || (foco && GridProdutos->isAncestorOf(foco))) {
        // The number typed is kept before the row moves; the editor closes
        // with the key.
        if (foco != GridProdutos)
            emit editor_->commitData(foco);
        // Queued so that the row moves only after this key has been fully handled and the editor
        // has closed.
        QMetaObject::invokeMethod(this, &TFControleReceituario::EnterNaGrade, Qt::QueuedConnection);
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// Cancels at once, even with numbers typed, and the caller's list stays unchanged.
bool TFControleReceituario::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    reject();
    return false;
}
