#pragma once

#include <QString>

class TColValoresdescontoatacado;
class TItem;
class TMotorDigEmNf;

// The wholesale discount of the document on the form (PRODUTODESCONTOATACADO
// rules): the items of one product and grade are taken together; per whole
// pack of Multiplo units, or from Qtminima units, each item gets its
// discount per unit or in percent. The total goes to the header and the
// rows to the sale.
class TDescontoAtacadoDigEmNf {
public:
    explicit TDescontoAtacadoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Works on the engine's VendaAtual; a transfer between branches computes
    // the rows but leaves the header and the sale as they were.
    void PCalculaDescontoAtacado();
    // A row by percentage of the item: of its whole quantity, or (Parcial)
    // of Restante but never more than the item has.
    void PAdicionaDescontoAtacadoPerc(bool Parcial, const TItem& Item, const QString& CodGrade, double Restante,
                                      double Percentual, TColValoresdescontoatacado& Lista);

private:
    TMotorDigEmNf& m_;
};
