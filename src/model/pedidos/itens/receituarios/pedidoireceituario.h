#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The prescription of an order item (PEDIDOIRECEITUARIO). A new row has
// empty texts.
class TPedidoireceituario {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Numreceituario, {})
};
