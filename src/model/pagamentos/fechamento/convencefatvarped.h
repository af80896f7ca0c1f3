#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One covenant payment of an invoice that bills several orders (one
// CONVENCEFATVARPED row), keyed by branch, invoice number and series,
// covenant and member registration. A new one has empty texts and Valor 0.
class TConvencefatvarped {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numeronfe, {})
    MOVANTA_COLUNA(QString, Serienfe, {})
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Matricula, {})
    MOVANTA_COLUNA(QString, Conveniado, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, Codautorizacao, {})

public:
    TConvencefatvarped();
};
