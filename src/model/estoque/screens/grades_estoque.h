#pragma once

#include <functional>

#include <QString>
#include <Qt>

class QHBoxLayout;
class QObject;
class QPushButton;
class QTableView;
class QTableWidget;
class TClientDataSet;

// Grids the stock dialogs share.

// A lot grid over its data set: choosing a cell moves the cursor to its row
// and hands the column to ColunaEscolhida; a cursor moved by the program
// moves the grid to its row, in the column Coluna answers (the first one
// while it answers less than 0). Connections live as long as Dono.
void LigarGradeLotes(QTableView* Grade, TClientDataSet* DataSet, QObject* Dono, std::function<int()> Coluna,
                     std::function<void(int)> ColunaEscolhida);

// The lot grid's behaviour: one cell chosen at a time, Tab leaving the
// grid, nothing typed until the dialog allows it, and the columns from
// PrimeiraOculta on hidden.
void PrepararGradeLotes(QTableView* Grade, int PrimeiraOculta);

// Puts the grid's current cell on the data set's current row, in Coluna.
void PosicionarGradeLotes(QTableView* Grade, TClientDataSet* DataSet, int Coluna);

// The lot dates (Dt_Fabricacao, Dt_Validade) shown as dd/MM/yyyy, empty
// when not set.
void FormatarDatasLotes(TClientDataSet* DataSet);

// The row of a dialog's buttons: Acao on the left, Ok and Cancelar on the
// right, none of them taking Enter as the default button.
QHBoxLayout* LinhaBotoesDialogo(QPushButton* Acao, QPushButton* Ok, QPushButton* Cancelar);

// A list grid of whole rows, read only, its header row in bold and without
// row numbers.
void PrepararGradeLista(QTableWidget* Grade);

// Text of a cell of a list grid; empty where the cell has no item yet.
QString TextoCelula(const QTableWidget* Grade, int Linha, int Coluna);

// Writes the text of a cell, creating its item when missing (a new item takes
// Alinhamento when one is given).
void DefinirTextoCelula(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto,
                        Qt::Alignment Alinhamento = {});
