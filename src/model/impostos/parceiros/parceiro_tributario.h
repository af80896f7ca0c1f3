#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// Which outside tax-data partner a company takes its tax rules from (a
// PARCEIROTRIBUTARIO row): 0 or less none, 1 the partner named "imendes";
// CodOper is the operation type its queries use when none is chosen.
class TParceiroTributario {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(int, Codigo_Parceiro_Tributario, 0)
    MOVANTA_COLUNA(QString, CodOper, {})
};
