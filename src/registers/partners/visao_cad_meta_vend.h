#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>

struct TLinhaMetaVend;

// The goals per seller and month as their engine sees the window: the named
// controls (every name in controlesCadMetaVend::Nomes), the grid's rows
// and current cell, and closing.
class IVisaoCadMetaVend : public IVisaoControles {
public:
    // The grid shows the rows again, in their order.
    virtual void DefinirLinhas(const QList<TLinhaMetaVend>& Linhas) = 0;
    // The grid's current row (-1 none) and column.
    virtual int LinhaAtual() const = 0;
    virtual void DefinirCelula(int Linha, int Coluna) = 0;
    virtual void Fechar() = 0;
};
