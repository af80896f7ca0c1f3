#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>

// The entry form's screen as its engine sees it: the named controls, the
// status bar and the grids.
class IVisaoDigEmNf : public IVisaoControles {
public:
    // The status bar: panel 0 the section, 1 the header mode, 2 free.
    virtual QString Painel(int Indice) const = 0;
    virtual void DefinirPainel(int Indice, const QString& Texto) = 0;

    // A lookup box's rows: its text is then read and set as the chosen
    // row's code.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;

    // The grids read their rows again from the engine's models.
    virtual void AtualizarGrades() = 0;
};
