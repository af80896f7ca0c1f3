#pragma once

#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque.h"

#include <QString>
#include <memory>

// What every stock view over a list of rows shares: the list it shows (kept
// alive by the view when it was handed over, else its caller's), the count
// and the index error. An element a view does not have is a caller's
// mistake, raised as the lists raise it rather than read past the list's end.
template <class L>
class TEstoqueSobreLista : public IEstoque {
public:
    // A view over a list its caller keeps alive.
    explicit TEstoqueSobreLista(const L& Lista) : lista_(std::shared_ptr<const L>(), &Lista) {}
    // A view that keeps the list alive as long as it lives.
    explicit TEstoqueSobreLista(std::shared_ptr<const L> Lista) : lista_(std::move(Lista)) {}

    int Count() const override { return lista_ ? lista_->Count() : 0; }

protected:

    const auto& Elemento(int Indice) const
    {
        if (Indice < 0 || Indice >= Count())
            ErroIndiceLista(Indice);
        return *lista_->GetItem(Indice);
    }

private:
    std::shared_ptr<const L> lista_;
};
