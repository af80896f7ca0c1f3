#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One row of the freight table (TBFRETE): a three-digit code, a description
// and the freight value.
class TTbfrete {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Frete, 0)
};
