#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A document type (a TIPODOC row): the two-character kind receivables and
// payables carry, its description and the last receivable document of the
// kind, which the register neither shows nor changes.
class TTipodoc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Desctipo, {})
    MOVANTA_COLUNA(QString, Ultdocreceber, {})
};
