#pragma once

#include <QList>
#include <QString>
#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;
class TClientDataSet;
struct TColunaGrade;

// Small pieces the search dialogs of the shell share.

// A button appended to a dialog's button row, named Nome; Enter never
// presses it as the dialog's default, only when it has the focus.
QPushButton* PNovoBotaoLinha(QWidget* Pai, QBoxLayout* Linha, const char* Nome, const QString& Texto);

// Enter on a focused button presses it: true when Foco is a button (the
// key is then used up).
bool PEnterPressionaBotao(QWidget* Foco, int& Tecla);

// Esc on a search: clears it (Limpar) while something is typed or shown,
// closes the dialog otherwise.
void PEscLimpaOuFecha(QDialog* Dialogo, bool Preenchido, const std::function<void()>& Limpar);

// The current row's two values when the data set is open with rows;
// nothing otherwise.
void PGuardaLinhaAtual(TClientDataSet* DataSet, const QString& CampoCodigo, QString& Codigo, const QString& CampoDescricao,
                       QString& Descricao);

// One grid column per field of the data set, titled by the field's name.
QList<TColunaGrade> FColunasDoDataSet(TClientDataSet* DataSet);
