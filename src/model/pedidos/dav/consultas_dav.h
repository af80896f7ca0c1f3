#pragma once

#include <QString>

class TSQLConnection;

// What the DAV checks ask across the orders and their invoices. Statements
// run on the connection given, in its transaction; every value goes in
// trimmed and failures pass unchanged.
class TConsultasDav {
public:
    explicit TConsultasDav(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether an order made from the customer's quote of that branch and
    // code has an invoice.
    bool OrcamentoFaturado(const QString& Codempresa, const QString& Codorc, const QString& Codcliente);

private:
    TSQLConnection* conexao_;
};
