#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TSQLConnection;

// The orders-by-seller printout: the active sellers to choose from, the
// branch's invoice orders (type "51", not cancelled) of a period and
// seller, and their printing one after another in the text order layout.
class TPedidosPorVendedorBO {
public:
    struct TVendedor {
        QString Codigo;
        QString Nome;
    };
    struct TPedido {
        QString CodEmpresa, CodCliente, TipoPedido, CodPedido, CodVendedor;
    };

    explicit TPedidosPorVendedorBO(TSQLConnection* Conexao);

    // Active sellers of kind "V", by name.
    QList<TVendedor> Vendedores() const;
    // The orders by seller and date; an empty seller takes every seller.
    QList<TPedido> Pedidos(const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa,
                           const QString& CodVendedor) const;
    // Prints the orders as one job (previewed when Visualizar), a new page
    // after each with PorPagina. An order that fails is told with its reason
    // and the others still print; Progresso is told after each order.
    static void Imprime(const QList<TPedido>& Pedidos, bool Visualizar, bool PorPagina,
                        const std::function<void(int)>& Progresso);

private:
    TSQLConnection* conexao_;
};
