#pragma once

#include "core/db/coluna_modelo.h"

#include <QByteArray>
#include <QString>

// One PRODIMG row: a product's picture, as the bytes of a Windows bitmap or
// of a JPEG file; the code "ZZZZZZ" holds the picture shown for products
// without one of their own.
class TProdimg {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QByteArray, Foto, {})
};
