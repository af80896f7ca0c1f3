#pragma once

class TMotorFatura;

// The additional information, the tax and legal texts and the memo layout of
// printed forms.
class TTextosFatura {
public:
    explicit TTextosFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
