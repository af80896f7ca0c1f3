#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The accounting account of a supplier in one branch: one COMPFORNECE row
// (the reduced code of the chart of accounts).
class TCompfornece {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, Contaredu, 0)
};

// A supplier's accounts per branch; the list owns them.
class TColCompfornece : public TListaDe<TCompfornece> {
    Q_GADGET
public:
    TColCompfornece() : TListaDe<TCompfornece>(true) {}
};
