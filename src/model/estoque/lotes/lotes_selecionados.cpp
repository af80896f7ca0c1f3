/*
 * Gives each product an empty list of lots from construction on, and finds a product's position by
 * comparing product codes.
 */
#include "model/estoque/lotes/lotes_selecionados.h"

namespace lotesSelecionados {

TProdColLotes::TProdColLotes() : lotes_(std::make_unique<TColLotes>()) {}

TProdColLotes::~TProdColLotes() = default;

int TColProdsLotes::IndiceDoProduto(const QString& CodProd) const
{
    return IndicePorCodigo(CodProd, [](const TProdColLotes* Produto) { return Produto->GetCodProd(); });
}

}  // namespace lotesSelecionados
