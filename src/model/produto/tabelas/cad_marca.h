#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// A product brand (a CADMARCA row). A new brand is saved with Id 0: the
// database gives it the next number of its generator.
class TCadMarca {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
};

// A list of brands; it owns them.
using TColCadMarca = TListaDe<TCadMarca>;
