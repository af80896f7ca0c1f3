#pragma once

#include <QString>

class TSQLConnection;
class TSQLQuery;

// The products' own codes and descriptions for a customer or a customer
// class (PRODCLIENTE), on the connection given (not owned), in whatever
// transaction it holds.
class TProdclienteDao {
public:
    explicit TProdclienteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Opens Query (text replaced) on every column of the product's row for
    // the customer, or the customer class ("CLCLI" and its code).
    void AbreDoCliente(TSQLQuery& Query, const QString& CodProd, const QString& CodClienteStatus);

private:
    TSQLConnection* conexao_;
};
