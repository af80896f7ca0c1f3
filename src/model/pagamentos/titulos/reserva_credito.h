#pragma once

#include <QString>
#include <memory>

class TColCreditos;
class TCreditosDaoImpl;
class TSQLConnection;

// Finds the credits a customer still has a balance on, each with the uses
// already made of it, for the credit-payment dialog of a sale's closing.
// Keeps the connection it was made with (not owned) and a credit DAO of its
// own on it.
class TReservaCredito {
public:
    // Raises "Erro ao instanciar Reserva de Créditos.\r" + the cause when
    // the credit DAO cannot be made.
    explicit TReservaCredito(TSQLConnection* Conexao);
    ~TReservaCredito();
    TReservaCredito(const TReservaCredito&) = delete;
    TReservaCredito& operator=(const TReservaCredito&) = delete;

    // The customer's credit rows ("C") with a balance above 0, of the
    // branch, or of every branch when the order-entry setting "use the
    // credit of every branch" is "S"; each with its use rows ("M") in
    // Movimentos (none when it has none). nullptr when the customer has no
    // such credit. Failures are raised as "Erro ao obter créditos.\r" + the
    // cause.
    std::unique_ptr<TColCreditos> RetornarCreditos(const QString& CodEmpresa, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TCreditosDaoImpl> creditos_;
};
