#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// The wholesale discount rule of a product (a PRODUTODESCONTOATACADO row):
// from Qtminima, or per Multiplo units, a discount per unit or in percent.
// Looked up by product and grade, and by branch when the caller asks.
class TProdutodescontoatacado {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Multiplo, 0)
    MOVANTA_COLUNA(double, Qtminima, 0)
    MOVANTA_COLUNA(double, Descunitario, 0)
    MOVANTA_COLUNA(double, DescPencentual, 0)
};
