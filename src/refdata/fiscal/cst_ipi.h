#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// An IPI tax situation code (a CST_IPI row).
class TCst_ipi {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcstipi, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};

using TColCst_ipi = TListaDe<TCst_ipi>;
