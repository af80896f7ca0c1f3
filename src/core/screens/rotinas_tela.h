#pragma once

#include "core/interface/apresentacao/video_treinamento.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>

class QAbstractItemView;
class QCheckBox;
class QFont;
class QLineEdit;
class QModelIndex;
class QPainter;
class QPixmap;
class QPushButton;
class QRect;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class TClientDataSet;

// Small screen routines the forms share: placing a form on the desktop,
// highlighting a field the user must fill, the postal-code mask, one
// message routine for four kinds, the release-password prompt, sorting a
// text grid by a column, the installed printers and the training video of
// a screen.

// Centres the form on the desktop, 90 pixels above the middle.
void PCentralizaForm(QWidget* Form);
// The position PCentralizaForm gives a form of that size on that desktop.
QPoint PosicaoCentralizadaDesktop(const QSize& Desktop, const QSize& Form);

// Places a top-level form over the main window that holds Dono: centred
// across the window, and vertically centred less half the height the top
// band (everything above the working area) has beyond the tool bar; never
// above or left of the window. Nothing when Dono is not in a main window.
void PPosicionaSobrePrincipal(QWidget* Form, QWidget* Dono);
// The position, inside the main window, PPosicionaSobrePrincipal gives a
// form of LarguraForm x AlturaForm; halves drop their fraction.
QPoint PosicaoSobrePrincipal(int LarguraCliente, int AlturaCliente, int LarguraBarra, int AlturaBarra,
                             int AlturaPainelTopo, int LarguraForm, int AlturaForm);

// A button named Nome; Enter presses it only when it has the focus, never
// as the form's default.
QPushButton* FNovoBotao(QWidget* Pai, const char* Nome, const QString& Texto);

// A plain, numeric or masked edit, a check box, a radio group or a radio
// button gets a cream background (and the focus with Focar); other
// controls are left alone. Always false, so a check can end with it.
bool FDestacaControle(QWidget* Controle, bool Focar);
// The white background again.
void PRestauraCorControle(QWidget* Controle);
// Focuses the control when it can take the focus.
void PFocaControle(QWidget* Controle);
// The control the focus stands in: the list a lookup drops down lives in a
// window of its own and counts as the lookup itself, so its opening and
// closing neither leave nor enter a field.
QWidget* FControleDoFoco(QWidget* Widget);

// The postal-code mask "99999-999": 8 digits; the edit's text carries the
// hyphen, so readers keep its digits only.
void PMascaraCEP(QLineEdit* Edit);

// Tipo 0 a warning, 1 an error, 2 and 3 an information message; any other
// kind shows nothing.
void PMensagem(const QString& Msg, int Tipo);

// Average width (of the 52 letters) and height of a character of the font.
QSize PTamanhoMedioCaractere(const QFont& Fonte);

// The release-password prompt: a modal dialog with the caption Titulo, the
// label Rotulo and a masked upper-case field starting with Valor selected.
// OK copies the text into Valor and answers true; any other close answers
// false and leaves Valor as it was.
bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor);
// The same prompt with a plain field ("Valor") starting with Padrao: the
// text typed on OK, Padrao on any other close.
QString FInputBox(const QString& Titulo, const QString& Rotulo, const QString& Padrao);

// Sorts the rows of a text grid by column Coluna, copying the cells of
// columns 0 to NumColunas - 1. Tipo 0 compares the text, 1 a number
// ("1.500,00"), 2 a date ("dd/mm/yyyy"); text compared without regard to
// case. The grid's titles are its header, so every row is data.
void POrdenaGrade(QTableWidget* Grade, int Coluna, int NumColunas, int Tipo);

// Shows an engine's grid rows in a text grid: the first row is the titles
// (the header), the others fill columns 0 to Colunas - 1, at least one row
// shown; Formatar, when given, sets each cell's alignment and flags after
// its text. The cell (Coluna, Linha) of the engine's rows (1 = first data
// row) becomes current.
void PMostraLinhasGrade(QTableWidget* Grade, const QList<QStringList>& Linhas, int Colunas, int Coluna, int Linha,
                        const std::function<void(QTableWidgetItem& Celula, int Coluna)>& Formatar = {});

// The names of the installed printers.
void PListaImpressoras(QStringList& Lista);
// Position of the name in the installed printers (case-insensitive); -1
// when it is not installed.
int FIndiceImpressora(const QString& Nome);

// Right-aligns the cells of column Coluna of a text grid, from its
// cell-drawing hook: the cell is filled with the painter's brush and its
// first 80 characters drawn on one line, 3 pixels from the right edge,
// vertically centred. The grid's titles are its header, so every row is
// data. Other columns are left to the grid.
void PAlinhaDireitaCelulaGrid(QPainter* Canvas, QTableWidget* Grade, int ACol, int ARow, const QRect& Rect,
                              int Coluna);

// --- Grids over an in-memory data set -----------------------------------

// When a cell of the grid is being edited: the editor's text is written to
// the cell, the editor closed and the grid given the focus, so that a key
// the form handles acts on what was typed. Nothing otherwise.
void PConfirmaEdicaoGrade(QAbstractItemView* Grade);

// Shows the data set in the grid and keeps the grid's current row and the
// data set's cursor together.
void PLigaGradeDataSet(QTableView* Grid, TClientDataSet* DataSet);

// Selection grids: the field MARCADOR holds "S" (marked) or "N"; a check box
// marks all rows. Nothing happens on a closed or empty data set.

// Toggles the current row's mark. Marking it checks CaixaTodos when no row
// is left with "N" (an empty mark counts as marked); unmarking unchecks it.
void PAlternaMarcador(QTableView* Grid, TClientDataSet* DataSet, QCheckBox* CaixaTodos);
// Toggles the first field of the current row, whatever its name: "S"
// becomes "N", anything else "S".
void PInverteMarcador(QTableView* Grid, TClientDataSet* DataSet);
// Every row gets "S" when CaixaTodos is checked, "N" otherwise.
void PAtualizaMarcaTodos(TClientDataSet* DataSet, QCheckBox* CaixaTodos);
// Every row gets Valor (hourglass cursor meanwhile). Like PAtualizaMarcaTodos
// it does nothing while the data set's screen updates are suspended, and
// ends on the first row.
void PDefineMarcadorTodos(TClientDataSet* DataSet, const QString& Valor);
// Draws a cell of a selection grid: sky blue when selected, white otherwise;
// in the first column (the first field) the image of the row's mark:
// Imagens[1] marked, Imagens[0] not.
void PDesenhaMarcadorGrid(QPainter* Canvas, QTableView* Sender, const QRect& Rect, const QModelIndex& Celula,
                          const QList<QPixmap>& Imagens, QStyle::State Estado);
// The two images of a mark, 16 x 16, as the style of Dono draws a check box:
// [0] unmarked, [1] marked.
QList<QPixmap> ImagensMarcador(QWidget* Dono);

// Sorts on a title click: the first click by the column's field ascending,
// the next descending (index FIELD_INV, created on first use), and so on.
// The cursor goes to the first row. Nothing when DataSet is closed.
void POrdenaColunaGrid(QTableView* Grid, int Coluna, TClientDataSet* DataSet);

// Draws a striped cell: CorImpar on odd records, CorPar on even ones; with
// Destacar CorImpar and a white font on every row; a selected cell navy with
// a white font. A failure raises "Erro ao desenhar celula do grid." + its
// message.
void PDesenhaCelulaZebrada(QPainter* Canvas, QTableView* Grid, const QRect& Rect, const QModelIndex& Celula,
                           QStyle::State Estado, const QColor& CorImpar, const QColor& CorPar, bool Destacar);

// The hand cursor while the mouse (X, Y in the grid's coordinates) is over
// the title row, the default cursor elsewhere.
void PCursorTituloGrid(QTableView* Grid, int X, int Y);
