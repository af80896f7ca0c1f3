#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// Which formula set a pair of states uses (a FORMULASDIFALPORESTADO row),
// for clients that pay ICMS and for those that do not, and whether their
// bases are computed "por dentro" (marks 0/1).
class TFormulasdifalporestado {
    Q_GADGET
    MOVANTA_COLUNA(QString, UFOrigem, {})
    MOVANTA_COLUNA(QString, UFDestino, {})
    // Ids of FORMULASDIFAL rows; 0 or less: none.
    MOVANTA_COLUNA(int, FormulaCliContrib, 0)
    MOVANTA_COLUNA(int, FormulaCliNaoContrib, 0)
    MOVANTA_COLUNA(int, BCICMSContribDentro, 0)
    MOVANTA_COLUNA(int, BCDIFALContribDentro, 0)
    MOVANTA_COLUNA(int, BCICMSNaoContribDentro, 0)
    MOVANTA_COLUNA(int, BCDIFALNaoContribDentro, 0)
};
