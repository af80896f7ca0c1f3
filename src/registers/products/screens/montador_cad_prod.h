#pragma once

#include <QString>
#include <initializer_list>

class QWidget;
class TControlesNomeados;

// One entry of a page of the product register as its builder lays it out:
// widgets left to right in rows, group boxes holding rows of their own.
//   'r' label (named when Nome is given)     'e' edit ('E' upper case), Extra = at most
//   'v' read-only edit                        'n' number edit, Extra = decimals ('N' read-only)
//   'm' masked edit, Itens = the mask         'k' check box
//   'R' lone radio button                     'g' radio group, Itens "a|b", Extra = columns
//   'c' drop-down list, Itens "a|b"           'l' lookup list (filled by the engine)
//   'b' button, Itens = hint                  's' small button ("+", "?"), Itens = hint
//   'x' memo                                  't' grid, Itens "COLUNA=Título|..."
//   'h' check list box, Itens "a|b"           'L' list box
//   '[' group box (Nome, Legenda = title)     '(' frameless panel (Nome)
//   ']' / ')' end of the group or panel       '/' next row
// A field with a Legenda gets a caption before it, named Rotulo when given.
struct ItemCadProd {
    char Tipo;
    const char16_t* Nome = u"";
    const char16_t* Legenda = u"";
    int Largura = 0;
    int Extra = 0;
    const char16_t* Itens = u"";
    // The name of the caption a field's Legenda gets, when it has one.
    const char16_t* Rotulo = u"";
};

// Builds Itens into Dono (which gets a vertical layout), registering every
// named widget in Controles.
void montarItensCadProd(QWidget* Dono, TControlesNomeados& Controles, std::initializer_list<ItemCadProd> Itens);

// The column names of a grid the builder made, kept on the grid.
inline constexpr const char* kPropriedadeColunasCadProd = "colunasCadProd";
