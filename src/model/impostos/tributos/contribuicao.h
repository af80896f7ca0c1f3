#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A social contribution of an item (PIS or COFINS): rate, base, value, its
// tax situation code, whether it is charged by substitution and whether the
// ICMS was taken out of its base.
class TContribuicao {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, CST, {})
    MOVANTA_COLUNA(bool, ST, false)
    MOVANTA_COLUNA(bool, ExcluiuICMSBase, false)
};
