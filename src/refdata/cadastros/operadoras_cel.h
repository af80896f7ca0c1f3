#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One OPERADORASCEL row: a mobile operator, the address extension that
// reaches its subscribers by e-mail and the range of its two-digit prefixes.
class TOperadorascel {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codopcel, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Extensaoendereco, {})
    MOVANTA_COLUNA(QString, Prefixo, {})
    MOVANTA_COLUNA(QString, Prefixofim, {})
};

class TColOperadorascel : public TListaDe<TOperadorascel> {
    Q_GADGET
public:
    TColOperadorascel() : TListaDe<TOperadorascel>(true) {}
};
