#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The mirror of a DAV item: one ESPELHOPEDIDOI row, keyed like the item's
// PEDIDOI row (by its SEQUENCIA), with the digest of the item's values.
class TEspelhopedidoi {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(QString, Md5, {})
};
