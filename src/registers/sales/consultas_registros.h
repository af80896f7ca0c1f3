#pragma once

#include <QString>

class TCustomConnection;

// What the sales registers read of the tables other registers write: the
// rows that use a key (a deletion's usage lists) and the counts a register
// shows of them. Statements run on the connection given, in its transaction;
// failures pass unchanged.
class TConsultasRegistros {
public:
    explicit TConsultasRegistros(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Sale types

    // Units

    // Document types

    // Routes

    // The customers whose route is CodRota.
    int ClientesDaRota(const QString& CodRota);
    // Whether a customer, or a seller in any of his ten routes, names the
    // route.
    bool RotaComClientes(const QString& CodRota);
    bool RotaComVendedores(const QString& CodRota);

    // Customer statuses, market segments and manufacturers

private:
    TCustomConnection* conexao_;
};
