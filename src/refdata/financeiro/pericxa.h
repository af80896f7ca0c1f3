#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One PERICXA row: the dates a branch's cash postings may carry, both ends
// included. The dates are days; the zero date is written as such.
class TPericxa {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QDateTime, Dataini, {})
    MOVANTA_COLUNA(QDateTime, Datafim, {})
};
