#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QTableWidget;
class QWidget;

// The small pieces the history's grid pages share: a read-only grid of
// whole-row selection, a guarded run of a user action, and the signal
// connections a page drops when it goes before its widget.
namespace gradeHistorico {

QTableWidget* criaGrade(QWidget* Pai, const QString& Nome, const QStringList& Titulos);
// The grid back to its titles and one empty row.
void limpaGrade(QTableWidget& Grade);
// The cell's text; empty for a missing cell.
QString celula(const QTableWidget& Grade, int Linha, int Coluna);
// Enter or Return on the grid runs Acao, as its double click does.
void instalaEnter(QWidget* Grade, std::function<void()> Acao);
// A caption, in the colour given (a style colour name) when not empty.
QLabel* rotulo(const QString& Texto, QWidget* Pai, const QString& Cor = {});
// Runs Acao under the wait cursor (the invoices' searches).
void comCursorEspera(const std::function<void()>& Acao);
// Runs Acao; a failure is shown to the user as an error.
void protegido(const std::function<void()>& Acao);

}  // namespace gradeHistorico

// Connections made by a page on its widgets, dropped with the page.
class TConexoesPagina {
public:
    ~TConexoesPagina();
    void operator<<(const QMetaObject::Connection& Conexao) { conexoes_.append(Conexao); }

private:
    QList<QMetaObject::Connection> conexoes_;
};
