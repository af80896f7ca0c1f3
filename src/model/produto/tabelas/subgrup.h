#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One product subgroup (a SUBGRUP row): a group's second level of the
// classification, keyed by the group and its own code.
class TSubgrup {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codgrupo, {})
    MOVANTA_COLUNA(QString, Codsubgrupo, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};
