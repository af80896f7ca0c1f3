#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The poverty-fund (FCP) rate of one product in one state, in percent (an
// ALIQFCPPORUF row). Marcado is the FCP-rate screen's selection: "S" when
// the row is to be written.
class TAliquotaFCPModel {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, UF, {})
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA_F(QString, Marcado, {}, "fora")
};

using TColAliquotaFCPModel = TListaDe<TAliquotaFCPModel>;
