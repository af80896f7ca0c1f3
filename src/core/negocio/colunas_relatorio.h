#pragma once

#include <QList>
#include <QString>
#include <array>

class TCustomConnection;

// The columns a listing screen lets the user choose, order, size, mask and
// total, kept in VARCOREL (one row per screen, source table and field).
// While a screen is open its default column order is remembered here, so
// that closing it puts its rows back the way they were: the screen sets
// NomeFormVarCorel, calls PRestauraOrdemPadrao when it opens (and when the
// user asks for the default configuration) and PDesmarcaCamposVarCorel when
// it closes. Database errors reach the caller. Main thread only.

// One remembered column: a free entry has empty texts and Ordem 999.
struct RegVarCorel {
    QString Tabela;
    QString Campo;
    int Ordem = 999;
};

// The upper-case name of the screen whose columns are in use.
QString& NomeFormVarCorel();
// The default order of that screen's columns, at most 100 of them.
std::array<RegVarCorel, 100>& OrdemPadraoVarCorel();

// Puts every column of every screen back in its default position, then
// remembers the default order of the screen NomeForm's columns (an empty
// catalogue leaves the memory as it was; columns past the 100th are not
// remembered).
void PRestauraOrdemPadrao(TCustomConnection* Conexao, const QString& NomeForm);
// Unmarks the columns of the screen NomeFormVarCorel (position 999, not
// selected), writes the remembered order back to its rows and frees the
// memory.
void PDesmarcaCamposVarCorel(TCustomConnection* Conexao);

// One column of a screen, as VARCOREL keeps it.
struct TColunaVarCorel {
    QString Tabela, Campo, Descricao, Mascara, Formula;
    QString Calculado;  // "S": computed by Formula
    QString TotalCol;   // "S": totalled
    int Tamanho = 0;    // width in characters
};

// The columns of the screen in their current order: those the user
// selected (Selecionados) or those shown by default.
QList<TColunaVarCorel> FColunasVarCorel(TCustomConnection* Conexao, const QString& NomeForm, bool Selecionados);
