#pragma once

#include <QString>

class TMotorDigEmNf;

// The rules of an item's units and prices, stock availability, quantity releases and discounts.
class TRegrasItemDigEmNf {
public:
    explicit TRegrasItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- used by the taxes of the items (taxes/), to be folded in ---------------
    // A service product (TIPOPROD "S").
    bool FProdutoServico(const QString& CodProd);
    // Goods need a fiscal classification, and its NCM; services and an empty
    // code pass.
    bool FProdutoTemClassificacao(const QString& CodProd);
    bool FProdutoTemNCM(const QString& CodProd);

private:
    TMotorDigEmNf& m_;
};
