#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One route (a ROTAS row): a delivery or visiting circuit that customers and
// sellers are assigned to, with the localities it covers written out as
// free text, how many localities and customers it has, how often it runs
// and its freight value.
class TRota {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codrota, {})
    MOVANTA_COLUNA(QString, Nomerota, {})
    MOVANTA_COLUNA_F(QString, Composicao, {}, "blob")
    MOVANTA_COLUNA(int, Numlocalidades, 0)
    MOVANTA_COLUNA(int, Numclientes, 0)
    MOVANTA_COLUNA(QString, Periodicidade, {})
    MOVANTA_COLUNA(double, Frete, 0)
};
