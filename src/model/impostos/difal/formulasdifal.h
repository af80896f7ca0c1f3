#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One set of DIFAL formulas (a FORMULASDIFAL row): the texts that give the
// origin state's and the destination state's shares, and the base computed
// "por dentro", over the DF_ variables of TConfiguraFormulasDifalController.
class TFormulasdifal {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA_F(QString, FormulaUFDestino, {}, "blob")
    MOVANTA_COLUNA_F(QString, FormulaUFOrigem, {}, "blob")
    // Blank: the built-in base text.
    MOVANTA_COLUNA_F(QString, FormulaBCPorDentro, {}, "blob,nova")
};
