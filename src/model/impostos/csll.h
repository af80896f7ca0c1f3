#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// The social contribution on net profit withheld on a service item.
// A plain value holder: the tax engine fills it, the totals read it.
class TCSLL {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
};
