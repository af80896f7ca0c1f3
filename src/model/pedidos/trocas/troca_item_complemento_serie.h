#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// A serial number an exchanged item brings back
// (Troca_Item_Complemento_Serie): one row per unit of a product controlled
// by serial number.
class TTroca_item_complemento_serie {
    Q_GADGET
    MOVANTA_COLUNA(QString, Idtroca, {})
    MOVANTA_COLUNA(int, Iditemtroca, 0)
    MOVANTA_COLUNA(QString, Codserie, {})
};

// The serial numbers of an exchanged item, owned by the list.
class TColTroca_item_complemento_serie : public TListaDe<TTroca_item_complemento_serie> {
    Q_GADGET
public:
    TColTroca_item_complemento_serie() : TListaDe<TTroca_item_complemento_serie>(true) {}
    int Add(TTroca_item_complemento_serie* Serie) { return Adicionar(Serie); }
};
