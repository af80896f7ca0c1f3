#pragma once

#include "model/estoque/estoque.h"

class TColContser;

// The stock of a serial-numbered product as its list of serials in stock:
// each serial is one element, coded and described by its number and priced
// by its value. Every listed serial counts as one available unit, so the
// available quantity is the size of the list whatever the element; nothing
// is reserved or counted as stock per element. The view keeps the list it
// is given and neither copies nor frees it.
class TEstoqueSerie : public IEstoque {
public:
    explicit TEstoqueSerie(const TColContser* Lista);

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
    const TColContser* lista_;
};
