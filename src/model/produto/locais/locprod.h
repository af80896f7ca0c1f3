#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One product location (a LOCPROD row): a shelf or storage place that a
// product points to. The short code and the active mark exist only in
// databases that have several locations per product.
class TLocprod {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA_F(QString, Apelido, {}, "nova")
    MOVANTA_COLUNA_F(int, Ativo, 1, "nova")
};
