#pragma once

#include <QString>

class TMotorDigEmNf;

// What the item rules need of standard kits (KITPADRAO): whether a product
// is one and the stock a kit item leaves.
class TKitsItemDigEmNf {
public:
    explicit TKitsItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // KITPADRAO has components for the code; codes of 7 characters or more
    // are never kits.
    bool FProdutoEhKit(const QString& CodProd);
    // The kit's stock comes with the kits of an item; asking it raises
    // "Rotina não implementada!".
    double FEstoqueKit(const QString& CodKit);

private:
    TMotorDigEmNf& m_;
};
