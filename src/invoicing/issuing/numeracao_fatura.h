#pragma once

class TMotorFatura;

// The series of the invoice, the document code and the next invoice number.
class TNumeracaoFatura {
public:
    explicit TNumeracaoFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
