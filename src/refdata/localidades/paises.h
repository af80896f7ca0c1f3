#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One PAISES row: a country by its four-digit code of the Central Bank's
// country table.
class TPaises {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codpais, {})
    MOVANTA_COLUNA(QString, Nomepais, {})
};

class TColPaises : public TListaDe<TPaises> {
    Q_GADGET
public:
    TColPaises() : TListaDe<TPaises>(true) {}
};
