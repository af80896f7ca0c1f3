/*
 * Keeps SKU entries in a vector of owned pointers and finds them by scanning for the code, so
 * references to an entry survive later additions.
 */
#include "registers/ecommerce/produto_ecom.h"

#include "core/funcoes/excecao.h"

void TListaInformacaoSKU::Adiciona(std::unique_ptr<TInformacaoSKU> Entrada)
{
    itens_.push_back(std::move(Entrada));
}

int TListaInformacaoSKU::IndiceDe(const QString& CodProd) const
{
    // If several entries share a code, such as new ones with "*", the first wins.
    for (size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i]->CodProd.compare(CodProd, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TInformacaoSKU& TListaInformacaoSKU::Item(int Indice) const
{
    if (Indice < 0 || Indice >= Quantidade())
        ErroIndiceLista(Indice);
    return *itens_[static_cast<size_t>(Indice)];
}

TInformacaoSKU* TListaInformacaoSKU::Busca(const QString& CodProd) const
{
    const int i = IndiceDe(CodProd);
    return i < 0 ? nullptr : itens_[static_cast<size_t>(i)].get();
}
