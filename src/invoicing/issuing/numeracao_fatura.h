#pragma once

#include <QString>

class TMotorFatura;

// The series of the invoice, the document code and the next invoice number.
class TNumeracaoFatura {
public:
    explicit TNumeracaoFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by Execucao ---
    // The number jumps: the invoice before it in the series is missing.
    bool FSaltoNumeracaoNF(const QString& NumNF, const QString& Serie);

private:
    TMotorFatura& m_;
};
