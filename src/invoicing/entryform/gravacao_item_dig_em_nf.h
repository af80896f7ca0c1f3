#pragma once

#include <QString>

class TMotorDigEmNf;

// Confirming an item: the checks, the PEDIDOI row and what is written with it (descriptions, serials, audit rows), in one transaction.
class TGravacaoItemDigEmNf {
public:
    explicit TGravacaoItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- stand-in of the item quantity functions, used by the stock
    // availability (items/) until the item save brings its own ---
    // Estoque less what the document's other live items take of
    // CodProdBaixa's stock (their own product, or one that moves it).
    double FEstoqueDescontadoItens(const QString& CodEmpresa, const QString& CodProdBaixa, double Estoque,
                                   const QString& CodGrade);

private:
    TMotorDigEmNf& m_;
};
