#pragma once

#include <functional>

class QObject;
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

// A list grid of whole rows, read only, its header row in bold and without
// row numbers.
void PrepararGradeLista(QTableWidget* Grade);
