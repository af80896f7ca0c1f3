#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// An order billed in an invoice (one NFEPEDI row): the invoice's key and the
// order's key. An order or coupon is billed only once; these rows let later
// operations go from the order to its invoice and back.
class TNfepedi {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codempresapedido, {})
};

class TColNfepedi : public TListaDe<TNfepedi> {
    Q_GADGET
public:
    TColNfepedi() : TListaDe<TNfepedi>(true) {}
    TNfepedi* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TNfepedi> Item) { return Adicionar(Item.release()); }
};

// A fiscal coupon an NF-e refers to (one NFECUPOM row): the invoice's key
// and the key of the coupon's order (type "56").
class TNFeCupom {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codempresapedido, {})
};

// The coupons an NF-e refers to, held by the invoicing sale.
class TColNFeCupom : public TListaDe<TNFeCupom> {
    Q_GADGET
public:
    TColNFeCupom() : TListaDe<TNFeCupom>(true) {}
    TNFeCupom* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TNFeCupom> Item) { return Adicionar(Item.release()); }
};
