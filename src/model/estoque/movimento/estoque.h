#pragma once

#include "core/funcoes/objeto_rtti.h"

#include <QString>

// A product's stock shown as a numbered list of elements, whatever shape it
// lives in: grades (COMPPROD), serial numbers (CONTSER) or lots (LOTES). The
// sale screens and the stock business object choose stock through it.
//
// Indexes count from 0; an index outside 0..Count()-1 is a caller error and
// the list underneath raises its index error. A view neither copies nor
// frees the list it was given.
class IEstoque {
public:
    virtual ~IEstoque() = default;

    virtual QString Codigo(int Indice) const = 0;
    virtual QString Descricao(int Indice) const = 0;
    virtual double QuantidadeReservada(int Indice) const = 0;
    virtual double QuantidadeDisponivel(int Indice) const = 0;
    virtual double QuantidadeEstoque(int Indice) const = 0;
    virtual double Preco(int Indice) const = 0;
    // The row behind the element (TCompprod, TContser or TLotes).
    virtual TObjetoRtti Item(int Indice) const = 0;
    virtual QString Fornecedor(int Indice) const = 0;
    virtual int Count() const = 0;
};
