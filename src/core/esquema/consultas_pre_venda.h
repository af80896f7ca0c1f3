#pragma once

#include <QString>
#include <memory>

class TCustomConnection;
class TQueryBdeDbExpress;

// The pre-sale codes (orders of type 55) already taken, on the connection
// given (not owned). The object keeps its statement while it lives.
class TConsultasPreVenda {
public:
    explicit TConsultasPreVenda(TCustomConnection* Conexao);
    ~TConsultasPreVenda();

    // Whether the branch has a pre-sale of that code.
    bool CodigoUsado(const QString& CodEmpresa, const QString& CodPedido);
    // The highest pre-sale code without a "P" (of the branch, when given),
    // read as a number; 0 when none.
    int MaiorCodigo(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TQueryBdeDbExpress> usado_;
};
