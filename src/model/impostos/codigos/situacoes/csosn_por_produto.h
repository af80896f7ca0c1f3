#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// The CSOSN of a product for one kind of customer and operation (a
// CSOSN_PROD row). Operacao: 0 customer in the branch's state, 1 in another
// state, 2 abroad. Tipopessoa: 0 natural person, 1 legal entity. Padrao 1: the
// product's default CSOSN, used when no row matches the customer.
class TCSOSNPorProduto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcsosn, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(int, Operacao, 0)
    MOVANTA_COLUNA(int, Tipopessoa, 0)
    MOVANTA_COLUNA(int, Padrao, 0)
};

// A product's CSOSN rows; the list owns them.
class TColCSOSNPorProduto : public TListaDe<TCSOSNPorProduto> {
public:
    TColCSOSNPorProduto() : TListaDe<TCSOSNPorProduto>(true) {}
    int Add(TCSOSNPorProduto* Linha) { return Adicionar(Linha); }
};
