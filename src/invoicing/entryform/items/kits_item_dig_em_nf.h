#pragma once

#include <QString>

class TMotorDigEmNf;

// What the item rules need of standard kits (KITPADRAO): whether a product
// is one and how many kits its components' stock makes.
class TKitsItemDigEmNf {
public:
    explicit TKitsItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // KITPADRAO has components for the code; codes of 7 characters or more
    // are never kits.
    bool FProdutoEhKit(const QString& CodProd);
    // How many kits the branch's stock of the components makes: the
    // smallest stock / quantity over the components that count, or
    // kSemLimiteKit when none counts.
    double FEstoqueKit(const QString& CodKit);
    static constexpr double kSemLimiteKit = 9.9e100;

private:
    TMotorDigEmNf& m_;
};
