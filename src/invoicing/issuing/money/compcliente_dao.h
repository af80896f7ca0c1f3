#pragma once

#include <QString>

class TSQLConnection;
class TSQLQuery;

// The customers' accounting complement (COMPCLIENTE), which the posting
// formulas of an invoice read, on the connection given (not owned), in
// whatever transaction it holds. Older installations may lack the table:
// the caller asks the catalogue first.
class TCompclienteDao {
public:
    explicit TCompclienteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    TSQLConnection* Conexao() const { return conexao_; }

    // Opens Query (text replaced) on every column of the customer's row of
    // the branch.
    void AbreDoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
};
