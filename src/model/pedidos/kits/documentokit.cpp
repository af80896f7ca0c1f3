/*
 * Guards access to the kit lines by position: GetItem answers nullptr outside the list, while
 * Remove hands the bad index to ErroIndiceLista before anything is taken out.
 */
#include "model/pedidos/kits/documentokit.h"

#include "core/funcoes/excecao.h"

TDocumentokit* TColDocumentokit::GetItem(int Indice) const
{
    return Indice >= 0 && Indice < Count() ? TListaDe<TDocumentokit>::GetItem(Indice) : nullptr;
}

void TColDocumentokit::Remove(int Indice)
{
    if (Indice < 0 || Indice >= Count())
        ErroIndiceLista(Indice);
    Remover(Indice);
}

TDocumentokit* TColDocumentokit::RetornaPorSequencial(int Idseqkit) const
{
    TDocumentokit* achado = nullptr;
    // The loop has no early exit, so a later line with the same sequence replaces an earlier one.
    for (TDocumentokit* documento : Itens())
        if (documento->GetIdseqkit() == Idseqkit)
            achado = documento;
    return achado;
}
