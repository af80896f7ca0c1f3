#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A unit of measure of the register (a UNIDADES row): how many base units it
// holds, or divides into when Multdivide is "D". The code is kept trimmed.
class TUnidades {
    Q_GADGET
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(double, Fatorconversao, 0)
    MOVANTA_COLUNA(QString, Multdivide, {})
};

// Units in the order read; the list owns them.
class TColUnidades : public TListaDe<TUnidades> {
    Q_GADGET
public:
    TColUnidades() : TListaDe<TUnidades>(true) {}
};
