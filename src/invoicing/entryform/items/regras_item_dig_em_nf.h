#pragma once

#include <QString>

class TMotorDigEmNf;

// The rules of an item's units and prices, stock availability, quantity releases and discounts.
class TRegrasItemDigEmNf {
public:
    explicit TRegrasItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- minimal proposed price the header's repricing uses (to be folded
    // into the full units-and-prices rules) ---------------------------------
    // The proposed unit price of the product and grade: under the typed
    // sale type's rule when one is typed, else the first price list.
    // Converter (the unit conversion) is not applied here.
    double FPrecoPadrao(bool Converter, const QString& CodProd, const QString& CodGrade);

private:
    TMotorDigEmNf& m_;
};
