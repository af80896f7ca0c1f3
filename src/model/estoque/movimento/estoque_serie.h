#pragma once

#include "model/estoque/series/contser.h"
#include "model/estoque/movimento/estoque_sobre_lista.h"

// The stock of a serial-numbered product as its list of serials in stock:
// each serial is one element, coded and described by its number and priced
// by its value. Every listed serial counts as one available unit, so the
// available quantity is the size of the list whatever the element; nothing
// is reserved or counted as stock per element.
class TEstoqueSerie : public TEstoqueSobreLista<TColContser> {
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
