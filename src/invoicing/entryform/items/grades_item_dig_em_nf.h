#pragma once

#include <QString>
#include <QStringList>

class TMotorDigEmNf;

// The grades of an item: the product's active grades offered in
// ComboGrade (as "code - description", in code or description order as the
// billing parameters ask), and the halves a subdivided grade is built from.
class TGradesItemDigEmNf {
public:
    explicit TGradesItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // TipoGrade is PRODUTO.GRADE: 1 and 2 plain grades (described by
    // GRADE), 3 subdivided (described by the two SUBGRADE halves).
    void PMontaGrade(const QString& CodProd, int TipoGrade);
    // The first and second halves of the product's active grades, each as
    // "description - code", sorted.
    void PMontaSub(const QString& CodProd);
    QStringList Lista1, Lista2;

private:
    TMotorDigEmNf& m_;
};
