#pragma once

#include "model/estoque/movimento/estoque_sobre_lista.h"
#include "model/estoque/lotes/lotes.h"

// A product's stock by lot: one element per lot entry or lot group (LOTES),
// coded by the lot code and described by its manufacture and expiry dates,
// priced at the lot's sale price, with its supplier. The available quantity
// is what is neither written off nor reserved.
class TEstoqueLote : public TEstoqueSobreLista<TColLotes> {
public:
    using TEstoqueSobreLista::TEstoqueSobreLista;

    QString Codigo(int Indice) const override;
    // "Fabricação: dd/mm/yyyy - Validade: dd/mm/yyyy"; a lot without a date
    // shows the zero date.
    QString Descricao(int Indice) const override;
    double QuantidadeReservada(int Indice) const override;
    double QuantidadeDisponivel(int Indice) const override;
    double QuantidadeEstoque(int Indice) const override;
    double Preco(int Indice) const override;
    TObjetoRtti Item(int Indice) const override;
    QString Fornecedor(int Indice) const override;
};
