#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// One RELPRFO row: a supplier of a product with the supplier's own code
// for it (CODPRODFORNEC), the principal mark ("S" for the product's
// principal supplier, "." otherwise) and, where grades are controlled, the
// grade the supplier's code refers to. The unit and conversion columns are
// kept by other screens.
class TRelprfo {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Principal, {})
    MOVANTA_COLUNA(QString, Codprodfornec, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
};
