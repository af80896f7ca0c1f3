#pragma once

#include "access/sessao/nivel_acesso.h"
#include "core/funcoes/objeto_rtti.h"

// The logged user's levels, one entry per screen key; the list owns them.
class TColNivelAcesso : public TListaDe<TNivelAcesso> {
    Q_GADGET
public:
    TColNivelAcesso() : TListaDe<TNivelAcesso>(true) {}

    // The entry of the screen key (compared in upper case); a screen without
    // an entry answers level 0, and the collection does not grow.
    TNivelAcesso RetornaNivelAcesso(const QString& NomeForm) const;
    // Index of the key's entry; -1 when none.
    int IndiceNivelAcesso(const QString& NomeForm) const;
};
