#pragma once

class TMotorFatura;

// Set-up of the issuing form, the controls by operation kind, the set-up
// texts and recipient data, the close, the keys and the retention button.
class TPreparacaoFatura {
public:
    explicit TPreparacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
