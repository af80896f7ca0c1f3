#pragma once

#include <QString>

class TCustomConnection;

// The receivables gathered into one document (DOCAGRUPADOS), read on the
// connection given (not owned), in its transaction.
class TDocagrupadosDao {
public:
    explicit TDocagrupadosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // How many gathered documents of the customer come from the origin.
    int ContaDoOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

private:
    TCustomConnection* conexao_;
};
