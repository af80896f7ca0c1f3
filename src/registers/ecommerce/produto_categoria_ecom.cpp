/*
 * Appends a copy of the category received and frees the original.
 */
#include "registers/ecommerce/produto_categoria_ecom.h"

#include <memory>

void TProdutoCategoriasList::Adicionar(TProdutoCategoriaEcom* Categoria)
{
    std::unique_ptr<TProdutoCategoriaEcom> dono(Categoria);
    itens_.append(*dono);
}
