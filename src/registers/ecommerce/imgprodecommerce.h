#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// One picture of a product's store gallery (IMGPRODECOMMERCE): its file
// name, path or address and its 1-based position.
class TImgprodecommerce {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Urlimagem, {})
    MOVANTA_COLUNA(int, Posicao, 0)
};
