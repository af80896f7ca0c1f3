#pragma once

#include "model/estoque/estoque.h"

#include <memory>

class TCompprod;
template <class T>
class TListaDe;

// A product's stock by grade: one element per COMPPROD row (branch and
// grade), coded by the grade, priced at its cost. What is blocked by
// reservations is the reserved quantity, and what is left of the stock the
// available one (negative when more is blocked than there is).
class TEstoqueGrade : public IEstoque {
public:
    // A view over a list its caller keeps alive.
    explicit TEstoqueGrade(const TListaDe<TCompprod>& Grades);
    // A view that keeps the list alive as long as it lives.
    explicit TEstoqueGrade(std::shared_ptr<const TListaDe<TCompprod>> Grades);

    QString Codigo(int Indice) const override;
    QString Descricao(int Indice) const override;
    double QuantidadeReservada(int Indice) const override;
    double QuantidadeDisponivel(int Indice) const override;
    double QuantidadeEstoque(int Indice) const override;
    double Preco(int Indice) const override;
    TObjetoRtti Item(int Indice) const override;
    QString Fornecedor(int Indice) const override;
    int Count() const override;

private:
    const TCompprod& grade(int Indice) const;

    std::shared_ptr<const TListaDe<TCompprod>> grades_;
};
