#pragma once

#include <QString>

class TSQLConnection;

// The reads of the entry form's billing checks and item commands. Each
// runs on the connection given (the form's), in whatever transaction it
// holds, and only answers what it read; the commands decide.
class TConsultasFaturamentoDigEmNf {
public:
    explicit TConsultasFaturamentoDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether an invoice of the customer's returned order (branch, order
    // type and number), not cancelled, has an NF-e complement whose status
    // is not "A" (authorised).
    bool NFeDevolvidaNaoAutorizada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CodCliente);

    // The in-transit stock transfer an order billed (CODTRANSFESTOQUE),
    // trimmed; empty when none or no such order.
    QString TransferenciaEstoqueDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
