#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The accounting account of a customer in one branch: one COMPCLIENTE row
// (the reduced code of the chart of accounts).
class TCompcliente {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(int, Contaredu, 0)
};

// A customer's accounts per branch; the list owns them.
class TColCompcliente : public TListaDe<TCompcliente> {
    Q_GADGET
public:
    TColCompcliente() : TListaDe<TCompcliente>(true) {}
};
