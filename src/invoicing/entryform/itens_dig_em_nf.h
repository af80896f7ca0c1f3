#pragma once

class TMotorDigEmNf;

// The item section: passing from the header to the items and back, item modes, the product entry, quantity, price and discount fields, and the display of an item.
class TItensDigEmNf {
public:
    explicit TItensDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
