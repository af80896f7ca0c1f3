#pragma once

#include "core/funcoes/objeto_rtti.h"
#include "params/gerais/ordempesquisaproduto.h"

// A branch's product search order, in the order read; the list owns its steps.
class TColOrdempesquisaproduto : public TListaDe<TOrdempesquisaproduto> {
    Q_GADGET
public:
    TColOrdempesquisaproduto() : TListaDe<TOrdempesquisaproduto>(true) {}

    // Appends and answers the new index.
    int Add(TOrdempesquisaproduto* Item) { return Adicionar(Item); }
    TOrdempesquisaproduto* Get(int Indice) const { return GetItem(Indice); }
};
