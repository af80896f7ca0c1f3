/*
 * Refuses the PIS and COFINS operations with an Exception that carries the operation's name,
 * leaving the item unchanged; only the cache clearing returns to its caller.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::CarregarAliquotaCSTPIS(TItem&)
{
    ImpostoNaoDisponivel("CarregarAliquotaCSTPIS");
}

void TImpostoBO::CarregarAliquotaCSTCOFINS(TItem&)
{
    ImpostoNaoDisponivel("CarregarAliquotaCSTCOFINS");
}

void TImpostoBO::CalcularPIS(TItem&)
{
    ImpostoNaoDisponivel("CalcularPIS");
}

void TImpostoBO::CalcularCOFINS(TItem&)
{
    ImpostoNaoDisponivel("CalcularCOFINS");
}

void TImpostoBO::CalcularExclusaoICMSBasePisCofins(TItem&)
{
    ImpostoNaoDisponivel("CalcularExclusaoICMSBasePisCofins");
}

// The throw comes before any allocation, so the caller receives no collection to own.
std::unique_ptr<TColCdoperc> TImpostoBO::RetornaOperacoesOrigem(TItem&)
{
    ImpostoNaoDisponivel("RetornaOperacoesOrigem");
}

void TImpostoBO::LimparCachesPisCofins()
{
}
