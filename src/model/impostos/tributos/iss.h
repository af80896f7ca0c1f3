#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>
#include <QMetaType>

// The service tax (ISS) of an item.
// A plain value holder: the tax engine fills it, the totals read it.
class TISS {
    Q_GADGET
    MOVANTA_COLUNA(double, Aliquota, 0)
    MOVANTA_COLUNA(double, Base, 0)
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(double, AliqCredito, 0)
    MOVANTA_COLUNA(double, ValorCredito, 0)
    MOVANTA_COLUNA(double, VlrDeducaoBase, 0)
    MOVANTA_COLUNA(QString, CodListaServico, {})
    MOVANTA_COLUNA(QString, CodAtividade, {})
};
