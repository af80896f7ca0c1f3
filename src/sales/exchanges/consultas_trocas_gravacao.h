#pragma once

#include <QString>

class TSQLConnection;

// The reads of an exchange's save and of a stored exchange's checks, on the
// connection given, in whatever transaction runs there.
class TConsultasTrocasGravacao {
public:
    explicit TConsultasTrocasGravacao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // How many payment forms (receivable, cash, card, covenant, bank above
    // 0) the closings of the order of that branch and type use, summed
    // over its rows.
    int FormasPagamentoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The invoice of a coupon order: number, operation and shift; false
    // when the order has none.
    struct TNotaCupom {
        QString Numnf;
        QString Codoper;
        QString Codturno;
    };
    bool NotaDoPedido(const QString& CodPedido, TNotaCupom& Nota);

    // Whether an invoice of several orders covers the origin document of
    // some line of the stored exchange.
    bool NotaVariosPedidosDaTroca(const QString& IdTroca);

private:
    TSQLConnection* conexao_;
};
