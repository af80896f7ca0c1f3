#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// One PRODAPLIC row: an application (APLICACOES.CODAPLIC) the product is
// tied to.
class TProdaplic {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codaplic, {})
};
