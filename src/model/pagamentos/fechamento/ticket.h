#pragma once

// The vouchers a sale is paid with: how many, the value of each and the
// discount on each, by percentage and by value. A new one is all 0.
class TTicket {
public:
    double Quantidade = 0;
    double Valorunitario = 0;
    double Descontoperc = 0;
    double Descontovalor = 0;

    // ((unit value - discount value) - the percentage of the unit value,
    // cut to cents) x quantity; nothing else rounded.
    double Total() const;
};
