#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;

// Routines the screens call from their key and field events, working on a
// form's controls by class. A code edit and its lookup list (a combo box
// whose items carry the codes as their data) name each other in their
// "HelpKeyword" property; a control whose "Tag" property is -1 is left out
// of the Esc handling, and the Esc handling sets the form's "Tag" to 1.

// Empties every input of the form: edits (masked and numeric ones too)
// cleared; combo boxes with no item and no text; radio groups on their
// first item; progress bars at 0 with a range of 0; check boxes unchecked;
// text grids emptied (PLimpaStringGrid); check lists unchecked.
void PLimpaCamposForm(QWidget* Form);

// Esc on a form: sets its Tag to 1; nothing more while a progress bar runs;
// when an input is filled, runs Proc (ChamaProc) or PLimpaCamposForm and
// stops; when none is, closes the form. Filled inputs, in the form's order,
// Tag -1 skipped: an edit with text; a masked edit whose text is neither
// blank, "  /  /    " nor its mask's empty text; a combo box showing a text;
// a text grid with text.
void PTeclaEscForm(QWidget* Form, bool ChamaProc, const std::function<void()>& Proc);

// The lookup's chosen code written into the edit its HelpKeyword names on
// the form; nothing when no item is chosen.
void PCopiaChaveLookup(QWidget* Form, QComboBox* Lookup);
// Drops the lookup's list down when no code (or "-1") is chosen.
void PAbreListaLookup(QComboBox* Lookup);
// Drops the lookup's list down when the edit its HelpKeyword names on the
// same form is empty.
void PAbreLookupVazio(QComboBox* Lookup);

// True for an empty edit. Otherwise the code is padded with zeros on the
// left to the edit's maximum length and chosen in the lookup its
// HelpKeyword names among the edit's parent's controls: true when the
// lookup then shows a text; else the warning Nome + " não encontrado!"
// (" não encontrada!" for a Nome starting with "A", which marks a feminine
// noun and is not shown), and the edit is emptied and focused.
bool FValidaCodigoLookup(QLineEdit* Edit, const QString& Nome);

// Up on a form: Key unchanged while a list is dropped down or a grid or
// check list has the focus (they move their own row); otherwise the focus
// goes to the previous control and the answer is 12.
int FTeclaAcimaForm(QWidget* Form, int Key);

// False while any progress bar of the form shows progress.
bool FSemProgresso(QWidget* Form);
// True when no cell of the grid holds text.
bool FStringGridVazio(QTableWidget* Grid);
// One empty row left (the titles are the grid's header).
void PLimpaStringGrid(QTableWidget* Grid);
// Every item of the check list checked (Marcado) or unchecked.
void PMarcaCheckList(QListWidget* CheckList, bool Marcado);
