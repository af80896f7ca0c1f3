#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A fuel product code of the national petroleum agency (a PRODUTOANP row):
// the tax engine takes the ad rem ICMS rate of single-phase fuel taxation
// from it. Anpmonofasico is true only where the column holds 1.
class TCodProdANP {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprodanp, {})
    MOVANTA_COLUNA(QString, Descprodanp, {})
    MOVANTA_COLUNA(double, Adremicms, 0)
    MOVANTA_COLUNA(bool, Anpmonofasico, false)
    MOVANTA_COLUNA(QString, Unidadetrib, {})
};
