#pragma once

#include <QString>

class TCustomConnection;

// What the product locations ask of the stock movements. Statements run on
// the connection given, in its transaction; failures pass unchanged.
class TConsultasLocaisProduto {
public:
    explicit TConsultasLocaisProduto(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether a product kept in the location (by its own location, or by
    // one of its branches' stock rows, PorEstoque) has stock movements.
    bool HaMovimentoNoLocal(const QString& CodLocal, bool PorEstoque);

private:
    TCustomConnection* conexao_;
};
