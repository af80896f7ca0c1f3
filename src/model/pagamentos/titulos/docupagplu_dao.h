#pragma once

#include <QString>

class TCustomConnection;

// The complements of the payables integrated from the PLU system (DOCUPAGPLU), on the
// connection given (not owned), in the caller's transaction: nothing here
// starts, commits or rolls one back.
class TDocupagpluDao {
public:
    explicit TDocupagpluDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The rows "AV" of branch "00" of the customer numbered by the order (the
    // first 8 characters of CODDOCTO) whose receivable no bank holds
    // (no DOCUREC row of the same key with CODBANCO other than '9999') become
    // "NF" of the invoice number (the rest of the code kept).
    void RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf);

private:
    TCustomConnection* conexao_;
};
