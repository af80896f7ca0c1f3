#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class TSQLConnection;

// What the re-creation of reservations reads: whether a reservation code is
// taken, the budget of an order, the price columns of a product and the
// products of an imported order. Each read runs on the connection given, in
// the run's transaction; failures pass unchanged.
class TConsultasCancelamentoReservas {
public:
    explicit TConsultasCancelamentoReservas(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // A reservation header or item already stands under that code.
    bool CodigoReservaOcupado(int CodReserva);

    // The budget (ORCCABE) of the customer's order (not voided), joined on
    // branch and budget code. Achou false when there is none.
    struct TOrcamentoDoPedido {
        bool Achou = false;
        QString CodEmpresa, CodOrc, CodVendedor, CodCliente, GeraReserva;
        QDateTime DataOrcamento;
    };
    TOrcamentoDoPedido OrcamentoDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                         const QString& TipoPedido, const QString& CodCliente);

    // PRECO, PRECO2, PRECO3 and PRECO4 of the product (0 without one).
    struct TPrecosProduto {
        double Preco = 0, Preco2 = 0, Preco3 = 0, Preco4 = 0;
    };
    TPrecosProduto PrecosProduto(const QString& CodProd);

    // The order header's day, seller and customer. Achou false when there
    // is none.
    struct TCabecalhoPedido {
        bool Achou = false;
        QDateTime DataPedido;
        QString CodVendedor, CodCliente;
    };
    TCabecalhoPedido CabecalhoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Each product of the order's items once, by product code (cancelled
    // items included).
    QStringList ProdutosDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
