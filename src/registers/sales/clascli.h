#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// A customer status (a CLASCLI row): the classification the customer
// register keeps in CLIENTE.CODCLASCLI, by its three-digit code.
class TClascli {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codclascli, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};
