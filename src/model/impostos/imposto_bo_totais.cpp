/*
 * Throws an Exception naming the operation for the invoice totals, the freight calculation and the
 * approximate taxes; the cache clearing is empty and returns normally.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

double TImpostoBO::RetornaTotalNF(TVendaNF&, bool)
{
    ImpostoNaoDisponivel("RetornaTotalNF");
}

double TImpostoBO::RetornaTotalNFServico(TVendaNF&)
{
    ImpostoNaoDisponivel("RetornaTotalNFServico");
}

void TImpostoBO::CalcularFreteAutonomo(TItem&)
{
    ImpostoNaoDisponivel("CalcularFreteAutonomo");
}

bool TImpostoBO::CalcularTributosAproximados(TItem&)
{
    ImpostoNaoDisponivel("CalcularTributosAproximados");
}

void TImpostoBO::LimparCachesTotais()
{
}
