#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// The import tax of an item and the import charges apportioned to it.
// A plain value holder: the tax engine fills it, the totals read it.
class TII {
    Q_GADGET
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, AFRMM, 0)
    MOVANTA_COLUNA(double, DespAdu, 0)
    MOVANTA_COLUNA(double, Siscomex, 0)
};
