#pragma once

#include <QStringList>

class TCustomConnection;

// The contacts of a customer (CLIENTECONTATOS), read on the connection
// given (not owned), in its transaction.
class TClientecontatosDao {
public:
    explicit TClientecontatosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The e-mails (trimmed) of the contacts that receive the customer's
    // NF-e, by their number.
    QStringList RetornaEmailsNFe(const QString& CodCliente);

    // EMAIL of each of the customer's contacts that take the slips by e-mail
    // (ENVIAREMAILBOLETO 1), as stored.
    QStringList EmailsBoleto(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
