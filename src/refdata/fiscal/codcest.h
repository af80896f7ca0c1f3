#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A CEST code (a CODCEST row): the tax-substitution specifier an NF-e item
// carries.
class TCodcest {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA_F(QString, Descricao, {}, "blob")
    MOVANTA_COLUNA(int, IdCESTJava, 0)
    MOVANTA_COLUNA(QDateTime, Version, {})
};

using TColCodcest = TListaDe<TCodcest>;
