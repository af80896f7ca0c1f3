#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// One CONFLEITOR row: where the account number lies in the CMC-7 line the
// cheque reader types, for one bank. The two positions are kept as the
// decimal text of the numbers.
class TConfleitor {
    Q_GADGET
    MOVANTA_COLUNA(QString, Banco, {})
    MOVANTA_COLUNA(QString, Numdigconta, {})
    MOVANTA_COLUNA(QString, Inicioconta, {})
};
