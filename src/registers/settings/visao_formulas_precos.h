#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the price formulas of the billing parameters set and read on their
// three tabs, by control name: the memos (their text through Texto and
// DefinirTexto, their caret here), the variable grids and the tabs.
//
// A grid's rows are counted as the screen shows them: row 0 holds the
// titles, the variables start at row 1; its columns are 0 "Variável",
// 1 "Utilização" and 2 "Valor".
class IVisaoFormulasPrecos : public IVisaoControles {
public:
    // The caret of a memo, as a character position in its text.
    virtual int PosicaoCursor(const QString& Memo) const = 0;
    virtual void DefinirPosicaoCursor(const QString& Memo, int Posicao) = 0;

    // Replaces every row of the grid, the title row first.
    virtual void PreencherGrade(const QString& Grade, const QList<QStringList>& Linhas) = 0;
    // The rows of the grid, the title row included.
    virtual int LinhasGrade(const QString& Grade) const = 0;
    virtual QString Celula(const QString& Grade, int Coluna, int Linha) const = 0;
    virtual void DefinirCelula(const QString& Grade, int Coluna, int Linha, const QString& Texto) = 0;
    virtual int ColunaAtual(const QString& Grade) const = 0;
    virtual int LinhaAtual(const QString& Grade) const = 0;
    virtual void DefinirCelulaAtual(const QString& Grade, int Coluna, int Linha) = 0;

    // Brings the page of the tab control to the front.
    virtual void MostrarAba(const QString& Aba) = 0;
};
