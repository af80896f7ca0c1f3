/*
 * Keeps two parallel containers, the owned values and their keys, so that one index serves both
 * Item and Chave.
 */
#include "registers/ecommerce/caracte_grupo_ecom.h"

#include <stdexcept>

void TListaEComDadoCaracteGrupo::Adiciona(std::unique_ptr<TEComDadoCaracteGrupo> Item)
{
    // The key is built first, because the move below leaves Item null.
    chaves_.append(QStringLiteral("%1.%2").arg(Item->CodCaracteGrupo, Item->CodProd));
    itens_.push_back(std::move(Item));
}

void TListaEComDadoCaracteGrupo::Limpa()
{
    itens_.clear();
    chaves_.clear();
}

TEComDadoCaracteGrupo& TListaEComDadoCaracteGrupo::Item(int Indice) const
{
    if (Indice < 0 || Indice >= Quantidade())
        throw std::out_of_range("TListaEComDadoCaracteGrupo::Item");
    return *itens_[static_cast<size_t>(Indice)];
}
