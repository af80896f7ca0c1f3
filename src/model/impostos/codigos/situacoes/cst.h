#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// An ICMS tax situation (a CST row): the origin digit and the two-digit CST,
// with its DAPI types of entries and exits and whether it gives ICMS credit.
class TCst {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtribut, {})
    MOVANTA_COLUNA(QString, Tipoicmsdapi, {})
    MOVANTA_COLUNA(QString, Isentooutras, {})
    MOVANTA_COLUNA(QString, Tipoicmsdapisaida, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(int, Idcstjava, 0)
    MOVANTA_COLUNA(QString, Naogeracreditoicms, {})
};
