#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The texts of an order item whose product is not registered (codes that
// begin with "P" for goods and "S" for services): three description lines
// and a free description, keyed like the item.
class TPrdncad {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Linha1, {})
    MOVANTA_COLUNA(QString, Linha2, {})
    MOVANTA_COLUNA(QString, Linha3, {})
    MOVANTA_COLUNA_F(QString, Desclivre, {}, "blob")
    MOVANTA_COLUNA(double, Volume, 0)
    MOVANTA_COLUNA(double, Peso, 0)
    MOVANTA_COLUNA(QString, Referencianova, {})
    MOVANTA_COLUNA(double, Precocusto, 0)
    MOVANTA_COLUNA(int, Id_item, 0)
};
