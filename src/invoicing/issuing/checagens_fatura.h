#pragma once

class TMotorFatura;

// The checks before billing and those of the freight and the discount.
class TChecagensFatura {
public:
    explicit TChecagensFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
