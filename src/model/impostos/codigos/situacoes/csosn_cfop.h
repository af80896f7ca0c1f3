#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A CFOP allowed with a Simples Nacional operation code (a CSOSN_CFOP row);
// Csosn carries the origin digit in front ("0500").
class TCsosn_cfop {
    Q_GADGET
    MOVANTA_COLUNA(QString, Csosn, {})
    MOVANTA_COLUNA(QString, Cfop, {})
};

using TColCsosn_cfop = TListaDe<TCsosn_cfop>;
