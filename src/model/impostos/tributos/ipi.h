#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>
#include <QMetaType>

// The IPI of an item.
// A plain value holder: the tax engine fills it, the totals read it.
class TIPI {
    Q_GADGET
    MOVANTA_COLUNA(QString, CST, {})
    MOVANTA_COLUNA(QString, CodEnq, {})
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(int, IPIPorValor, 0)
    MOVANTA_COLUNA(bool, NaoDestacaIPI, false)
    MOVANTA_COLUNA(double, IPIDevolucao, 0)
};
