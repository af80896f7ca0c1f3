#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// A product line a supplier delivers (a LINHASFORNEC row).
class TLinhaFornecedor {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, Codlinha, 0)
};
