#pragma once

class TMotorDigEmNf;

// The item section: passing from the header to the items and back, item modes, the product entry, quantity, price and discount fields, and the display of an item.
class TItensDigEmNf {
public:
    explicit TItensDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- stand-ins of the product entry's price routines, used by the item
    // rules (items/) until the product entry brings its own ---
    // A sale type typed in TipoVenda whose UsarPreco is filled and is not 4.
    bool FTipoVendaDefinePreco();
    // The product's price in CodProd by the sale type's UsarPreco.
    double FPrecoTipoVenda();

private:
    TMotorDigEmNf& m_;
};
