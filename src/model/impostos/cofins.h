#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>
#include <QMetaType>

// The COFINS contribution of an item.
// A plain value holder: the tax engine fills it, the totals read it.
class TCOFINS {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, CST, {})
    MOVANTA_COLUNA(bool, ST, false)
    MOVANTA_COLUNA(bool, ExcluiuICMSBase, false)
};
