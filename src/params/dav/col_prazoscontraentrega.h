#pragma once

#include "core/funcoes/objeto_rtti.h"
#include "params/dav/prazoscontraentrega.h"

// A branch's cash-on-delivery terms, in the order read; the list owns them.
class TColPrazoscontraentrega : public TListaDe<TPrazoscontraentrega> {
    Q_GADGET
public:
    TColPrazoscontraentrega() : TListaDe<TPrazoscontraentrega>(true) {}

    // Appends and answers the new index.
    int Add(TPrazoscontraentrega* Item) { return Adicionar(Item); }
};
