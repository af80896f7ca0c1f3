#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The contract rate of a card administrator or covenant in one branch: one
// CARTCONCOMPL row.
class TCartconcompl {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(double, Txcontrato, 0)
};

// The branch rates of one administrator or covenant; the list owns them.
class TColCartconcompl : public TListaDe<TCartconcompl> {
    Q_GADGET
public:
    TColCartconcompl() : TListaDe<TCartconcompl>(true) {}
};
