#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// One MVUSOSERIAL row: a serial number that an item of a document uses
// (written when serials are reserved or written off). The table has no key:
// a row is told apart by all seven values.
class TMvusoserial {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Numserie, {})
    MOVANTA_COLUNA(int, Id_item, 0)
};

// Serial usages in the order read; the list frees them, and whoever receives
// the list owns it.
class TColMvusoserial : public TListaDe<TMvusoserial> {
    Q_GADGET
public:
    TColMvusoserial() : TListaDe<TMvusoserial>(true) {}
};
