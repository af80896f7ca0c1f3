#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A card brand of a card operator: one BANDEIRACARTAO row. A card
// receivable names the brand its sale was authorised under.
class TBandeiracartao {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codoperadora, {})
    MOVANTA_COLUNA(QString, Codbandeira, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};
