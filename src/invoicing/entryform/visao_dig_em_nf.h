#pragma once

#include "core/interface/visao_controles.h"

// The entry form's screen as its engine sees it: the named controls, the
// status bar and the grids.
class IVisaoDigEmNf : public IVisaoControles {
public:
    // The status bar: panel 0 the section, 1 the header mode, 2 free.
    virtual QString Painel(int Indice) const = 0;
    virtual void DefinirPainel(int Indice, const QString& Texto) = 0;

    // The grids read their rows again from the engine's models.
    virtual void AtualizarGrades() = 0;
};
