#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// A goal that the sellers' commission tables refer to: one META row, a code
// and its maximum value.
class TMeta {
    Q_GADGET
    MOVANTA_COLUNA(int, Codmeta, 0)
    MOVANTA_COLUNA(double, Valormax, 0)
};
