#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

namespace grades {

// One SUBGRADE_APELIDO row: the name under which a subgrade is published in
// the e-commerce store, keyed by the subgrade code.
class TSubgrade_apelido {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codsubgrade, {})
    MOVANTA_COLUNA(QString, Apelido, {})
};

}  // namespace grades
