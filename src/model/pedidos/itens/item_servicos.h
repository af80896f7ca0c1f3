#pragma once

#include <QString>
#include <memory>
#include <optional>

class IEstoque;
class IVariacaoEstoque;
class TCliente;
class TPedidoi;
class TProduto;

// What the items of an order need of the stock: the stock object of a
// product in a branch by its stock kind, and the stock an order item takes
// its goods from. The stock business object answers it; it registers itself
// with the item business object (TItemBO::DefinirEstoque).
class IEstoquePedido {
public:
    virtual ~IEstoquePedido() = default;

    // Grade stock of the product (grade "0000" when it has none).
    virtual std::shared_ptr<IEstoque> RetornaEstoqueGrades(const TProduto& Produto, const QString& Codempresa) = 0;
    // Lot stock of the product in the branch, or nullptr.
    virtual std::shared_ptr<IEstoque> RetornaEstoqueLotes(const TProduto& Produto, const QString& Codempresa) = 0;
    // Available serial numbers of the product.
    virtual std::shared_ptr<IEstoque> RetornaEstoqueSeries(const TProduto& Produto, const QString& Codempresa) = 0;
    // The grade row, lots or serials of an order item, from its
    // reservations; nullptr when it has none.
    virtual std::shared_ptr<IVariacaoEstoque> RetornaVariacaoItemPedido(const TPedidoi& Pedidoi, int Tipo) = 0;
};

// Gives the product the stock object of its stock kind in the branch: its
// lots, its serials or its grade rows; nothing when the stock has none.
void AnexarEstoqueProduto(TProduto& Produto, IEstoquePedido& Estoque, const QString& Codempresa);

// What the items of an order need of the tax rules: the CSOSN a product
// takes for a customer, and whether an ICMS tax situation is exempt or
// other. The tax business object answers it; it registers itself with the
// item business object (TItemBO::DefinirImpostos).
class IImpostosPedido {
public:
    virtual ~IImpostosPedido() = default;

    // The CSOSN of the product for the customer; empty when none applies.
    virtual QString RetornaCSOSNProduto(const TCliente* Cliente, const TProduto& Produto) = 0;
    // ISENTOOUTRAS of the registered tax situation; nothing when the code
    // is not registered.
    virtual std::optional<QString> RetornaIsentoOutrasCst(const QString& Codtribut) = 0;
};
