#pragma once

#include "core/db/coluna_modelo.h"

#include <QObject>

#include <QDateTime>
#include <QString>

// The UTC offset the tax authority reported in its last status answer: the
// one FUSOHORARIO row (Id 1), with the day it was saved and the date and
// time of that answer.
class TFusoHorario {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 1)
    MOVANTA_COLUNA(QString, FusoHorario, {})
    MOVANTA_COLUNA(QDateTime, Data, {})
    MOVANTA_COLUNA_F(QDateTime, UltimaDataSefaz, {}, "coluna=ULTIMADATA_SEFAZ")
    MOVANTA_COLUNA_F(QString, UltimaHoraSefaz, {}, "coluna=ULTIMAHORA_SEFAZ")
};
