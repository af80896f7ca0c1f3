#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One product type (a TIPODEPRODUTO row), the kind of item the tax profiles
// show beside a product's Codtipoproduto.
class TTipodeProduto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtipoproduto, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};
