#pragma once

#include <QString>

class TCustomConnection;

// What the cash accounts register asks of other tables before it deletes
// an account, on the connection given (not owned).
class TConsultasContasCaixa {
public:
    explicit TConsultasContasCaixa(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether a payable, a receivable or a cash movement uses the account
    // (asked in that order). Database errors reach the caller.
    bool ContaMovimentada(const QString& ContaCx);
    // Whether a supplier names the account; a failed read answers true.
    bool ContaEmFornecedor(const QString& ContaCx);

private:
    TCustomConnection* conexao_;
};
