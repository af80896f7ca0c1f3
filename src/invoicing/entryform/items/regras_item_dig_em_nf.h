#pragma once

class TMotorDigEmNf;

// The rules of an item's units and prices, stock availability, quantity releases and discounts.
class TRegrasItemDigEmNf {
public:
    explicit TRegrasItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
