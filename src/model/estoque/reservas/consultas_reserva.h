#pragma once

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;
class TItemReserva;
class TItemReservaSerie;

// What the rebuilding of an order's reservation reads across tables: the
// components of a kit with their prices, and the order's items. Statements
// run on the connection given (either kind), in its transaction; failures
// pass unchanged.
class TConsultasReserva {
public:
    explicit TConsultasReserva(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The kit's components, each priced by ColunaPreco (one of the
    // product's price columns, qualified: "PRODUTO.PRECO").
    std::vector<std::unique_ptr<TItemReserva>> RetornaItensKit(const QString& CodKit, const QString& ColunaPreco);
    // The items not cancelled of the customer's live order of that key, by
    // item id and sequence, as reservation lines (product, grade, quantity,
    // price, serial and contract).
    std::vector<std::unique_ptr<TItemReservaSerie>> RetornaItensPedido(const QString& CodPedido,
                                                                       const QString& CodEmpresa,
                                                                       const QString& TipoPedido,
                                                                       const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
