#pragma once

#include "model/pedidos/itens/item_servicos.h"

// The tax questions of the order items, answered by the tax engine of the
// logged branch on the shared connection: the CSOSN of a product for a
// customer and whether a registered tax situation is exempt or other.
// Registered with the item business object at program start.
class TImpostosPedido : public IImpostosPedido {
public:
    QString RetornaCSOSNProduto(const TCliente* Cliente, const TProduto& Produto) override;
    std::optional<QString> RetornaIsentoOutrasCst(const QString& Codtribut) override;
};
