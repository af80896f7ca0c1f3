#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// One poverty-fund block: base, base percentage, rate and value, and the same three of a return document.
// A plain value holder: the tax engine fills it, the totals read it.
class TFCP {
    Q_GADGET
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, BasePerc, 0)
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, BaseDevol, 0)
    MOVANTA_COLUNA(double, AliquotaDevol, 0)
    MOVANTA_COLUNA(double, ValorDevol, 0)
};
