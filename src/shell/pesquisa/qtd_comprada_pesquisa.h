#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// What is still to be delivered of a product on one open purchase order and
// delivery date, as the product search lists it.
class TQtdCompradaPesquisa {
    Q_GADGET
    MOVANTA_COLUNA(QString, Numerooc, {})
    MOVANTA_COLUNA_F(QDateTime, DtEntrega, {}, "coluna=DT_ENTREGA")
    MOVANTA_COLUNA(double, Quantidade, 0)
};
