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

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // Whether an exchange-part row matches every value given (branch, order
    // type, order, new product); a blank value is no condition.
    bool ExistePermuta(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                       const QString& CodProdNovo);
};
