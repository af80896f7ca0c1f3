#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A supplier type (a TIPOFOR row) that FORNECE.CODTIPO names: its
// three-digit code and its description, kept in capitals.
class TTipofor {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtipo, {})
    MOVANTA_COLUNA(QString, Desctipo, {})
};
