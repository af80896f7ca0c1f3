#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One stock local (a LOCALPROD row), used in place of the product locations
// when stock is kept by local; its code is eight digits.
class TLocalprod {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};
