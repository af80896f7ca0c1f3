#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The stock of one branch for a product and grade, as the product search
// lists it.
class TEstoqueFilialPesquisa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Nomeempresa, {})
    MOVANTA_COLUNA(double, Estoque, 0)
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Codprod, {})
};
