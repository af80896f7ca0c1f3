#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The tax substitution (ST) of one product on leaving for one state (an
// STNASAIDAPORUF row): the ST base percentage, the value-added margin, the
// ST rate and the rate of the poverty-fund surcharge on ST, all in percent.
class TSTporUF {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, UF, {})
    MOVANTA_COLUNA(double, PercBase, 0)
    MOVANTA_COLUNA(double, MVA, 0)
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, AliquotaFCP, 0)
};

// ST-by-state rows; the list owns them.
class TColSTporUF : public TListaDe<TSTporUF> {
    Q_GADGET
public:
    TColSTporUF() : TListaDe<TSTporUF>(true) {}
};
