/*
 * Builds a product link whose taxation and per-state rows are allocated at once, so their getters
 * give empty rows, while the product stays null until SetProduto hands one over.
 */
#include "model/impostos/perfil/perfilimposto_itens.h"

#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/produto/cadastro/produto.h"

TPerfilimposto_itens::TPerfilimposto_itens()
    : tributacao_(std::make_unique<TPerfilimposto_tributacao>()),
      tributacaoUF_(std::make_unique<TPerfilimposto_tributacao_uf>())
{
}

TPerfilimposto_itens::~TPerfilimposto_itens() = default;

// The link takes ownership; a product set earlier is freed, so pointers obtained from GetProduto
// before the call dangle.
void TPerfilimposto_itens::SetProduto(std::unique_ptr<TProduto> Produto) { produto_ = std::move(Produto); }
