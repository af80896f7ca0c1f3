#pragma once

#include "model/estoque/estoque.h"

#include <memory>

class TColLotes;
class TLotes;

// A product's stock by lot: one element per lot entry or lot group (LOTES),
// coded by the lot code and described by its manufacture and expiry dates,
// priced at the lot's sale price, with its supplier. The available quantity
// is what is neither written off nor reserved.
class TEstoqueLote : public IEstoque {
public:
    // A view over a list its caller keeps alive.
    explicit TEstoqueLote(const TColLotes& Lotes);
    // A view that keeps the list alive as long as it lives.
    explicit TEstoqueLote(std::shared_ptr<const TColLotes> Lotes);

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
    int Count() const override;

private:
    const TLotes& lote(int Indice) const;

    std::shared_ptr<const TColLotes> lotes_;
};
