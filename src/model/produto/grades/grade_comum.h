#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

// One common grade (a GRADE row) as its register keeps it: the code, the
// short and full descriptions, and the group and subgroup of the products
// it is offered to.
class TGradeComum {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Codgrupo, {})
    MOVANTA_COLUNA(QString, Codsubgrupo, {})
    MOVANTA_COLUNA(QString, Descgradecompleta, {})
};
