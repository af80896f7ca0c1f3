/*
 * Builds a table whose rows are switched through one callback, which gets the row number from
 * either mouse or keyboard. The table starts without rows; filling it and showing the changed mark
 * are left to the caller. An event filter parented to the table, so destroyed with it, handles the
 * keys.
 */
#include "access/cadastro_usuarios/screens/grade_marcacao.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

// Enter and Space on the grid switch the current row instead of moving.
class TeclasGradeMarcacao : public QObject {
public:
    TeclasGradeMarcacao(QTableWidget* Grade, std::function<void(int)> Alterna)
        : QObject(Grade), grade_(Grade), alterna_(std::move(Alterna))
    {
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(Evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
                // currentRow() is -1 when the grid has no current cell, so the callback must
                // accept a row outside the grid.
                alterna_(grade_->currentRow());
                // The key stops here; otherwise Enter could go on to a dialog's default button.
                return true;
            }
        }
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    QTableWidget* grade_;
    std::function<void(int)> alterna_;
};

}  // namespace

namespace gradeMarcacao {

QTableWidget* cria(QWidget* Pai, int Colunas, std::function<void(int)> Alterna)
{
    auto* grade = new QTableWidget(0, Colunas, Pai);
    grade->setObjectName(QStringLiteral("Grade"));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->verticalHeader()->hide();
    grade->installEventFilter(new TeclasGradeMarcacao(grade, Alterna));
    QObject::connect(grade, &QTableWidget::cellDoubleClicked, grade, [Alterna](int Linha, int) { Alterna(Linha); });
    return grade;
}

}  // namespace gradeMarcacao
