/*
 * Edits the marks of a list of users that belongs to the caller. PMostra keeps a pointer to that
 * list while the dialog runs, and AlternaLinha and MarcarTodos write each mark straight into it
 * before mostrarLinha redraws the row. There is no separate copy to confirm, so the marks hold
 * however the dialog is closed.
 */
#include "access/cadastro_usuarios/screens/frm_perm_usua.h"

#include "core/screens/dialogo_modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFrmPermUsua::TFrmPermUsua(QWidget* Dono, TSQLConnection*) : QDialog(Dono)
{
    setObjectName(QStringLiteral("FrmPermUsua"));
    setWindowTitle(QStringLiteral("Replicar Permissões aos Usuários"));
    grade_ = new QTableWidget(0, 2, this);
    grade_->setObjectName(QStringLiteral("Grade"));
    grade_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Usuário")});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->verticalHeader()->hide();
    grade_->installEventFilter(this);
    // Only the mark column reacts to a click; clicking the name just selects the row, which Space
    // can then switch.
    connect(grade_, &QTableWidget::cellClicked, this, [this](int l, int c) {
        if (c == 0)
            AlternaLinha(l);
    });
    auto* todos = new QPushButton(QStringLiteral("✔"), this);
    todos->setObjectName(QStringLiteral("BtMarcaTodos"));
    auto* nenhum = new QPushButton(QStringLiteral("✘"), this);
    nenhum->setObjectName(QStringLiteral("BtDesmarcaTodos"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    connect(todos, &QPushButton::clicked, this, [this] { MarcarTodos(true); });
    connect(nenhum, &QPushButton::clicked, this, [this] { MarcarTodos(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(todos);
    botoes->addWidget(nenhum);
    botoes->addStretch();
    botoes->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addLayout(botoes);
}

// Both "D" and a blank mark show as an empty cell. The cells are replaced by new items and the
// grid deletes the old ones, so no pointer to an item may be kept across this call.
void TFrmPermUsua::mostrarLinha(int Linha)
{
    const TMarcaPermissao& m = (*dados_)[Linha];
    grade_->setItem(Linha, 0, new QTableWidgetItem(m.Marcador == QLatin1String("M") ? QStringLiteral("M")
                                                                                      : QString()));
    grade_->setItem(Linha, 1, new QTableWidgetItem(m.Usuario));
}

void TFrmPermUsua::PMostra(QList<TMarcaPermissao>& Dados)
{
    dados_ = &Dados;
    grade_->setRowCount(static_cast<int>(Dados.size()));
    for (int i = 0; i < Dados.size(); ++i)
        mostrarLinha(i);
    // Gives Space a row to act on as soon as the dialog opens.
    if (!Dados.isEmpty())
        grade_->setCurrentCell(0, 1);
    dialogoModal::executar(*this);
    // The list is only borrowed for the run. With the pointer cleared, a later AlternaLinha or
    // MarcarTodos does nothing instead of reaching a list that may be gone.
    dados_ = nullptr;
}

void TFrmPermUsua::AlternaLinha(int Linha)
{
    if (!dados_ || Linha < 0 || Linha >= dados_->size())
        return;
    QString& m = (*dados_)[Linha].Marcador;
    // A blank mark becomes "M", and from then on it alternates between "D" and "M"; it never
    // returns to blank.
    m = m == QLatin1String("M") ? QStringLiteral("D") : QStringLiteral("M");
    mostrarLinha(Linha);
}

void TFrmPermUsua::MarcarTodos(bool Valor)
{
    if (!dados_)
        return;
    for (int i = 0; i < dados_->size(); ++i) {
        (*dados_)[i].Marcador = Valor ? QStringLiteral("M") : QStringLiteral("D");
        mostrarLinha(i);
    }
    if (!dados_->isEmpty())
        grade_->setCurrentCell(0, 1);
}

bool TFrmPermUsua::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The grid is filtered because it receives the keys while it has the focus; returning true
    // keeps it from handling Space itself. With no current row, currentRow gives -1, which
    // AlternaLinha ignores.
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k == Qt::Key_Space) {
            AlternaLinha(grade_->currentRow());
            return true;
        }
        // No row is ever appended.
        if (k == Qt::Key_Insert)
            return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
