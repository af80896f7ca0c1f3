/*
 * Throws an Exception naming the operation for each IPI request; the cache clearing returns
 * without doing anything.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

double TImpostoBO::RetornaAliquotaIPI(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaIPI");
}

void TImpostoBO::CalcularIPI(TItem&)
{
    ImpostoNaoDisponivel("CalcularIPI");
}

bool TImpostoBO::EhOperacaoExterior(TVenda&)
{
    ImpostoNaoDisponivel("EhOperacaoExterior");
}

void TImpostoBO::LimparCachesIpi()
{
}
