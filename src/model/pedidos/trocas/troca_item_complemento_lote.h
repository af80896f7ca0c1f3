#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// A lot an exchanged item brings back (Troca_Item_Complemento_Lote): the
// exchange, its item, the lot code and the quantity returned in that lot.
// The quantity still open on the origin document lives only in memory,
// filled by the lot look-ups of the exchange.
class TTroca_item_complemento_lote {
    Q_GADGET
    MOVANTA_COLUNA(QString, Idtroca, {})
    MOVANTA_COLUNA(int, Iditemtroca, 0)
    MOVANTA_COLUNA(QString, Codlote, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA_F(double, QuantidadeDisponivel, 0, "fora")
};

// The lots of an exchanged item, owned by the list.
class TColTroca_item_complemento_lote : public TListaDe<TTroca_item_complemento_lote> {
    Q_GADGET
public:
    TColTroca_item_complemento_lote() : TListaDe<TTroca_item_complemento_lote>(true) {}
    int Add(TTroca_item_complemento_lote* Lote) { return Adicionar(Lote); }
};
