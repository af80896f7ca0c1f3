#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/itens/receituarios/pedidoireceituario.h"

#include <QMetaType>
#include <QString>

// The small tables hanging on order items that a document import reads or
// writes: the components of a kit sold in an item (PEDIDOIKIT), the kit
// components written off with an invoice item (BAIXANF) and the
// prescription of an item (PEDIDOIRECEITUARIO, model/pedidos/itens). A new
// row has empty texts and zero numbers.

// A kit component written off with an order item. The cost, the unit and
// the lot are not filled by the import: a new row carries 0 and empty texts
// there.
class TBaixanf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codkit, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Precovenda, 0)
    MOVANTA_COLUNA(double, Precocusto, 0)
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(QString, Lote, {})
};

// A component of the kit sold in an order item: how many per kit and at what
// unit price.
class TPedidoikit {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codkit, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Precounit, 0)
};

// The kit components of an order, in the order read; the list owns them.
class TColPedidoikit : public TListaDe<TPedidoikit> {
    Q_GADGET
public:
    TColPedidoikit() : TListaDe<TPedidoikit>(true) {}
    TPedidoikit* GetItem(int Indice) const { return TListaDe<TPedidoikit>::GetItem(Indice); }
    int Add(TPedidoikit* Item) { return Adicionar(Item); }
};

