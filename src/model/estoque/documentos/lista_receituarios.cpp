/*
 * Finds and removes prescriptions by product code, handing the base list one accessor so both
 * operations share its exact, first-match comparison.
 */
#include "model/estoque/documentos/lista_receituarios.h"

namespace {

QString produtoDoReceituario(const TProdutoReceituario* Receituario)
{
    return Receituario->GetCodProd();
}

}  // namespace

int TListaReceituarios::IndiceDoProduto(const QString& CodProd) const
{
    return IndicePorCodigo(CodProd, produtoDoReceituario);
}

void TListaReceituarios::RemoverProduto(const QString& CodProd)
{
    RemoverPorCodigo(CodProd, produtoDoReceituario);
}
