#pragma once

#include "model/estoque/movimento/estoque_sobre_lista.h"
#include "model/produto/cadastro/complementos/compprod.h"

// A product's stock by grade: one element per COMPPROD row (branch and
// grade), coded by the grade, priced at its cost. What is blocked by
// reservations is the reserved quantity, and what is left of the stock the
// available one (negative when more is blocked than there is).
class TEstoqueGrade : public TEstoqueSobreLista<TListaDe<TCompprod>> {
public:
    using TEstoqueSobreLista::TEstoqueSobreLista;

    QString Codigo(int Indice) const override;
    QString Descricao(int Indice) const override;
    double QuantidadeReservada(int Indice) const override;
    double QuantidadeDisponivel(int Indice) const override;
    double QuantidadeEstoque(int Indice) const override;
    double Preco(int Indice) const override;
    TObjetoRtti Item(int Indice) const override;
    QString Fornecedor(int Indice) const override;
};
