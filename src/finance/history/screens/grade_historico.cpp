/*
 * Shared helpers for the history's grid pages: they create and reset a grid, read its cells, catch
 * Enter and wrap actions with a wait cursor or an error message. The wrappers take the action as a
 * function and run it at once, while instalaEnter stores it for later key presses. TConexoesPagina
 * ends a page's signal connections when the page is destroyed.
 */
#include "finance/history/screens/grade_historico.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

class TFiltroEnterHistorico : public QObject {
public:
    TFiltroEnterHistorico(QObject* Pai, std::function<void()> Acao) : QObject(Pai), acao_(std::move(Acao)) {}

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                acao_();
                // Returning true consumes the key, so the grid does not also handle Enter; other
                // keys go on to the base class.
                return true;
            }
        }
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    std::function<void()> acao_;
};

}  // namespace

namespace gradeHistorico {

void instalaEnter(QWidget* Grade, std::function<void()> Acao)
{
    // The filter is a child of the grid and is deleted with it. Acao is kept that long, so what it
    // captures must still be valid whenever a key arrives.
    Grade->installEventFilter(new TFiltroEnterHistorico(Grade, std::move(Acao)));
}

QLabel* rotulo(const QString& Texto, QWidget* Pai, const QString& Cor)
{
    auto* l = new QLabel(Pai);
    // The hints read "<...>": never taken for markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(Texto);
    if (!Cor.isEmpty())
        l->setStyleSheet(u"color: "_s + Cor + u";"_s);
    return l;
}

QTableWidget* criaGrade(QWidget* Pai, const QString& Nome, const QStringList& Titulos)
{
    auto* grade = new QTableWidget(Pai);
    grade->setObjectName(Nome);
    grade->setColumnCount(static_cast<int>(Titulos.size()));
    grade->setHorizontalHeaderLabels(Titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    return grade;
}

void limpaGrade(QTableWidget& Grade)
{
    Grade.clearContents();
    // The remaining row has no items, so celula returns empty text for it.
    Grade.setRowCount(1);
}

QString celula(const QTableWidget& Grade, int Linha, int Coluna)
{
    const QTableWidgetItem* item = Grade.item(Linha, Coluna);
    return item ? item->text() : QString();
}

void comCursorEspera(const std::function<void()>& Acao)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor from a destructor so that it also happens when Acao throws. Qt stacks
    // override cursors, so each set needs exactly one restore.
    struct TRestaura {
        ~TRestaura() { QGuiApplication::restoreOverrideCursor(); }
    } restaura;
    Acao();
}

// Catches only what derives from std::exception; anything else passes through to the caller.
void protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

}  // namespace gradeHistorico

// The slots capture the page, whose widgets may outlive it, so a later signal would otherwise call
// into a destroyed object. Disconnecting a connection that has already ended does nothing.
TConexoesPagina::~TConexoesPagina()
{
    for (const QMetaObject::Connection& c : conexoes_)
        QObject::disconnect(c);
}
