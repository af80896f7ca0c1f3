#pragma once

class TMotorDigEmNf;

// The taxes of an item: its tax profile, CST, CFOP and CSOSN, and the small tax rules.
class TImpostosItemDigEmNf {
public:
    explicit TImpostosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
