#pragma once

#include <QString>
#include <functional>

// The per-user selection lock of orders for invoices of several orders:
// an order a user took into a closed selection is kept in
// PEDIDOSSELNFVARPED with the user and the day, and a caller asks whether
// another user holds an order before taking it. The table keeps one row
// per order, so two stations that both pass the check cannot both
// register: the second one's registration finds the order taken. Every
// call works on the shared connection through a DAO of its own; the
// registration and the clean-up each frame their write with transaction 1
// (joining a running one, which then keeps the write until it commits).
class TNFVariosPedidosBO {
public:
    static TNFVariosPedidosBO* getInstancia();

    TNFVariosPedidosBO(const TNFVariosPedidosBO&) = delete;
    TNFVariosPedidosBO& operator=(const TNFVariosPedidosBO&) = delete;

    // Removes the rows of Usuario and every row taken before today; an
    // empty user removes only the older rows. True, or raises "Falha ao
    // limpar pedidos selecionado. " + carriage return + the cause after a
    // rollback.
    bool LimpaPedidosSelecionados(const QString& Usuario);
    // True when the order is held by a user other than Usuario (names
    // compared exactly); AoRecusar, when given, then receives "O pedido " +
    // code + " já foi importado pelo usuário " + holder + ".". Raises
    // "Falha ao validar pedido já selecionado. " + carriage return + the
    // cause.
    bool PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido,
                                       const std::function<void(const QString&)>& AoRecusar = {});
    // Takes the order for Usuario with today's date. True when it is now
    // Usuario's (also when it already was); false, with AoRecusar told as
    // above, when another user took it first. Raises "Falha ao registrar
    // pedido selecionado. " + carriage return + the cause after a rollback.
    bool RegistraPedidoSelecionado(const QString& Usuario, const QString& Codempresa, const QString& Tipopedido,
                                   const QString& Codpedido,
                                   const std::function<void(const QString&)>& AoRecusar = {});

private:
    TNFVariosPedidosBO() = default;
};

// Makes the lock the one the invoice entry form and its imports ask.
void registrarPedidosSelecionados();
