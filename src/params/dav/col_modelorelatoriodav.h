#pragma once

#include "core/funcoes/objeto_rtti.h"
#include "params/dav/modelorelatoriodav.h"

// The report models of a branch's DAVs, in the order read; the list owns them.
class TColModelorelatoriodav : public TListaDe<TModelorelatoriodav> {
    Q_GADGET
public:
    TColModelorelatoriodav() : TListaDe<TModelorelatoriodav>(true) {}

    // Appends and answers the new index.
    int Add(TModelorelatoriodav* Item) { return Adicionar(Item); }
};
