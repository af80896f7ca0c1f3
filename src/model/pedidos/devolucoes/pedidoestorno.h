#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The invoice an order's reversal invoice undoes: the branch, order type and
// number of the reversal order (the key), the number, series and access
// key of the invoice it reverses, and the user's justification. The series
// is held in its numeric form, as the invoicing code writes it.
class TPedidoestorno {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Chaveacesso, {})
    MOVANTA_COLUNA_F(QString, Justificativa, {}, "blob")
};
