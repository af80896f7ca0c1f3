#pragma once

#include <QString>

class TCustomConnection;

// The stock transfers between branches (TRANSF_ESTOQUE) on the caller's
// connection (not owned), in its transaction. Database errors reach the
// caller.
class TTransfEstoqueDao {
public:
    explicit TTransfEstoqueDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The document of the first confirmed transfer (SITUACAO 1) the quote
    // of the branch it leaves from made, as stored; empty without one.
    QString DocumentoDoOrcamento(const QString& CodOrcamento, const QString& CodEmpresaOrigem);

private:
    TCustomConnection* conexao_;
};
