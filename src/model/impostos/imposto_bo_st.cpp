/*
 * Refuses the ICMS ST operations with an Exception naming the one called; the cache clearing
 * returns.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::CarregarAliquotaBaseICMSST(TItem&)
{
    ImpostoNaoDisponivel("CarregarAliquotaBaseICMSST");
}

bool TImpostoBO::GeraICMSSTNaoContribuinte(TItem&)
{
    ImpostoNaoDisponivel("GeraICMSSTNaoContribuinte");
}

// The QString& output is left as the caller passed it.
void TImpostoBO::RetornaOperacaoST(const QString&, const QString&, QString&, const QString&)
{
    ImpostoNaoDisponivel("RetornaOperacaoST");
}

void TImpostoBO::CalcularICMSST(TItem&)
{
    ImpostoNaoDisponivel("CalcularICMSST");
}

void TImpostoBO::LimparCachesSt()
{
}
