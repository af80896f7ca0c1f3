#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The commission percentage of a seller for one goal in one of the seller's
// commission tables (METACOMISSAO).
class TMetacomissao {
    Q_GADGET
    MOVANTA_COLUNA(int, Codigocomissao, 0)
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(int, Codmeta, 0)
    MOVANTA_COLUNA(double, Comissao, 0)
};
