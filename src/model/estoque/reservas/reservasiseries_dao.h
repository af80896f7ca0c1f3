#pragma once

class TCustomConnection;
class TReserva;

// The lines of the stock reservations that keep serial numbers
// (RESERVASISERIES). Statements run on the connection given (either kind),
// in its transaction; failures pass unchanged.
class TReservasiseriesDao {
public:
    explicit TReservasiseriesDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Inserts every line of the reservation under its code, one statement
    // prepared once for every line.
    void InsereItens(const TReserva& Reserva);

private:
    TCustomConnection* conexao_;
};
