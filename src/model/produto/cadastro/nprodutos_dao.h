#pragma once

#include <QString>

class TCustomConnection;

// The product counter of each branch (NPRODUTOS: CODEMPRESA,
// NUMEROPRODUTOS), its one writer, on the connection given (not owned), in
// whatever transaction the connection holds. Database errors reach the
// caller with their codes.
class TNprodutosDao {
public:
    explicit TNprodutosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Draws the branch's next number: the counter raised by one in one
    // statement (a branch without a row gets one holding 1). The row stays
    // locked until the caller's transaction ends, so a second station
    // drawing for the same branch waits for this one and then fails with an
    // update conflict instead of repeating the number.
    int ProximoNumero(const QString& CodEmpresa);
    // The counter as stored; 0 without a row.
    int NumeroAtual(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
