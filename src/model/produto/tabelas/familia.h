#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One product family (a FAMILIA row): the replenishment days and safety
// coefficient of its products, and whether their prescriptions must be
// recorded.
class TFamilia {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, Receitasobrigatorias, 0)
    MOVANTA_COLUNA(int, Diasestmaximo, 0)
    MOVANTA_COLUNA(int, Diasestminimo, 0)
    MOVANTA_COLUNA(double, Coeficienteseguranca, 0)
};
