#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A base-reduction equivalence of the interstate rate difference (an
// EQUIPREDUCAOBASEDIFAL row): the product names one by its ID, and the own
// ICMS takes its PERCENTUAL.
class TEquipReducaoBaseDifal {
    Q_GADGET
    MOVANTA_COLUNA(int, ID, 0)
    MOVANTA_COLUNA(QString, DESCRICAO, {})
    MOVANTA_COLUNA(double, PERCENTUAL, 0)
};

using TColEquipReducaoBaseDifal = TListaDe<TEquipReducaoBaseDifal>;
