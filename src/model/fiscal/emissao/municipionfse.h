#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The city where the services of an order or invoice are rendered: one
// MUNICIPIONFSE row, keyed by branch, order type and order code.
class TMunicipionfse {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Uf, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    // City name + " / " + state, as the city dialog fills it; never stored.
    MOVANTA_COLUNA_F(QString, DescricaoCidade, {}, "fora")
};
