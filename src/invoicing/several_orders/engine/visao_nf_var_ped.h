#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>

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
    // The rows of a look-up list: its key (the code) and the text shown.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
};
