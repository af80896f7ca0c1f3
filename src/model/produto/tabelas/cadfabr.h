#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One manufacturer (a CADFABR row).
class TCadfabr {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfabric, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(int, Idfabricanteecom, 0)
};
