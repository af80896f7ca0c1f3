#pragma once

#include <QString>

class TSQLConnection;

// The reads of the checks before billing that join several tables, on the
// connection given (not owned), in whatever transaction it holds.
class TConsultasChecagensFatura {
public:
    explicit TConsultasChecagensFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // How many items not cancelled of the customer's order are goods (their
    // product's TIPOPROD is not 'S').
    int ContaItensProduto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodCliente);

private:
    TSQLConnection* conexao_;
};
