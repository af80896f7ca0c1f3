#pragma once

#include <QString>

class TSQLConnection;

// The used goods an order takes in exchange (CTPERMU, one row per serial
// number), on the connection given (not owned), in whatever transaction it
// holds.
class TCtpermuDao {
public:
    explicit TCtpermuDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // What the order's used goods are worth (VALOR of the sum; 0 for none).
    double ValorUsadoDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
