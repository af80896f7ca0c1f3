#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>

// A tax withheld on a service item: its rate, base and value.
class TTributoRetido {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
};
