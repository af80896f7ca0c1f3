#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

namespace grades {

// One SUBGRADE row: a size or a colour that makes up half of a grade code.
// The same two-character code may exist once in each division (1: the first
// two characters of a grade code, 2: the last two). A new subgrade has empty
// texts and zero numbers.
class TSubgrade {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codsubgrade, {})
    MOVANTA_COLUNA(QString, Descsubgrade, {})
    MOVANTA_COLUNA(int, Tipodivisao, 0)
    MOVANTA_COLUNA(QString, Descsubgradecompleta, {})
    MOVANTA_COLUNA(int, Idsubgradeecom, 0)
};

}  // namespace grades
