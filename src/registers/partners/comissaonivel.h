#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The commission of a network seller at one level: one COMISSAONIVEL row,
// as an amount or a percentage (at most one of them other than 0).
class TComissaonivel {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(int, Nivel, 0)
    MOVANTA_COLUNA(double, Comissaovalor, 0)
    MOVANTA_COLUNA(double, Comissaopercentual, 0)
};

// A seller's levels; the list owns them.
class TColComissaonivel : public TListaDe<TComissaonivel> {
    Q_GADGET
public:
    TColComissaonivel() : TListaDe<TComissaonivel>(true) {}
};
