#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The closing row of a DAV (DAV_ENCERRAMENTO): the change handed back and
// the credit left with the customer when its payments exceeded its cost.
// A DAV has at most one; its id comes from the table's generator. A new
// one has id 0, empty texts and 0 amounts.
class TDav_encerramento {
    Q_GADGET
    MOVANTA_COLUNA(int, Id_encerra, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Id_dav, {})
    MOVANTA_COLUNA(double, TrocoGerado, 0)
    MOVANTA_COLUNA(double, CreditoGerado, 0)
};
