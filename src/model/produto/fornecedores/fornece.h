#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The supplier columns the product screens read (FORNECE): code, name,
// CNPJ or CPF as stored, and the active mark ("N" deactivated).
class TFornece {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Ativo, {})
};
