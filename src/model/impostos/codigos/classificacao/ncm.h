#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One code of the official NCM table (an NCM row): the code, its validity
// (an open-ended one has no end date, the system's zero date) and its
// taxable unit.
class TNcm {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Ncm, {})
    MOVANTA_COLUNA(QDateTime, Dt_inicio_vigencia, {})
    MOVANTA_COLUNA(QDateTime, Dt_fim_vigencia, {})
    MOVANTA_COLUNA(QString, Utrib, {})
    MOVANTA_COLUNA(QString, Descricao_utrib, {})
};
