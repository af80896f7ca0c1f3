#include "sales/tef/cartao.h"

#include "core/funcoes/excecao.h"

TCartao* TColCartoes::Add()
{
    linhas_.push_back(std::make_unique<TCartao>());
    return linhas_.back().get();
}

TCartao* TColCartoes::Items(int Indice) const
{
    if (Indice < 0 || Indice >= Count())
        ErroIndiceLista(Indice);
    return linhas_[static_cast<std::size_t>(Indice)].get();
}
