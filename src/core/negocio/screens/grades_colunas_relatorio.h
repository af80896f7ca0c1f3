#pragma once

#include <QString>

class QTableWidget;
class TCustomConnection;

// The three grids of a listing screen whose columns the user configures
// (see core/negocio/colunas_relatorio.h): the data grid (row 0 the column
// titles, the rows below the data), the one-row totals grid under it and
// the hidden settings grid, one row per shown column with eleven cells:
// table, field, position in the data grid, width in pixels (8 per
// character), computed mark, formula, totalled mark, running total ("0"),
// number mask, title and width in characters.

// Builds the three grids from the screen's columns in VARCOREL: those the
// user selected (Selecionados) or those shown by default. The data grid
// keeps its rows; the totals grid gets one "0" per column; the widths of
// both follow the settings. True when at least one column was set up.
bool FMontaGradesVarCorel(QTableWidget* Grade, QTableWidget* Totais, QTableWidget* Config,
                          TCustomConnection* VarCorel, const QString& NomeForm, bool Selecionados);

// After the screen filled the data rows (leaving an empty one at the end)
// and the totals: drops that row, fixes the title row when there is data,
// empties the zero totals, and writes every cell of a masked column (an
// empty one as 0) and every total left with its column's mask. A cell that
// is no number once its thousands dots are taken out raises EConvertError;
// the formatting stops there.
void PFormataGradeVarCorel(QTableWidget* Grade, QTableWidget* Totais, QTableWidget* Config);
