#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// The income tax withheld on a service item.
// A plain value holder: the tax engine fills it, the totals read it.
class TIRRF {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
};
