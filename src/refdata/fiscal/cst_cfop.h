#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One link between a tax situation code (CST) and a CFOP allowed with it
// (a CST_CFOP row).
class TCst_cfop {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtribut, {})
    MOVANTA_COLUNA(QString, Cfop, {})
};

using TColCst_cfop = TListaDe<TCst_cfop>;
