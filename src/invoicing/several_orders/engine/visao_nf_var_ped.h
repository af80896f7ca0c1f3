#pragma once

#include "core/interface/visao_controles.h"

// The several-orders screen as its engine sees it: the named controls,
// the order grid and the progress gauge of long steps.
class IVisaoNfVarPed : public IVisaoControles {
public:
    // The order grid reads its rows again from the engine.
    virtual void AtualizarPedidos() = 0;
    // The gauge of the panel "panelValidaPedidos": its maximum and position.
    virtual void Progresso(int Maximo, int Posicao) = 0;
    // The chosen item of an option group or list (-1: none).
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
};
