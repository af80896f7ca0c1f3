/*
 * Answers the service tax operations (ISS, IRRF, CSLL, INSS and PIS/COFINS on services) by
 * throwing an Exception that names the operation. A rate lookup therefore never gives a 0 that
 * could pass for a real rate, and a calculation leaves the item as it was. The cache clearing is
 * an empty method that returns normally.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

double TImpostoBO::RetornaAliquotaISS(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaISS");
}

double TImpostoBO::RetornaAliquotaCreditoISS(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaCreditoISS");
}

double TImpostoBO::RetornaAliquotaIRRF(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaIRRF");
}

double TImpostoBO::RetornaAliquotaCSLL(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaCSLL");
}

double TImpostoBO::RetornaAliquotaISSListaServico(const QString&, const QString&, const QString&)
{
    ImpostoNaoDisponivel("RetornaAliquotaISSListaServico");
}

double TImpostoBO::RetornaAliquotaIRRFCidade(const QString&, bool)
{
    ImpostoNaoDisponivel("RetornaAliquotaIRRFCidade");
}

void TImpostoBO::CalcularISS(TItem&)
{
    ImpostoNaoDisponivel("CalcularISS");
}

void TImpostoBO::CalcularCreditoISS(TItem&)
{
    ImpostoNaoDisponivel("CalcularCreditoISS");
}

void TImpostoBO::CalcularIRRF(TItem&)
{
    ImpostoNaoDisponivel("CalcularIRRF");
}

void TImpostoBO::CalcularCSLL(TItem&)
{
    ImpostoNaoDisponivel("CalcularCSLL");
}

void TImpostoBO::CalcularINSS(TItem&)
{
    ImpostoNaoDisponivel("CalcularINSS");
}

void TImpostoBO::CalcularPISServico(TItem&)
{
    ImpostoNaoDisponivel("CalcularPISServico");
}

void TImpostoBO::CalcularCOFINSServico(TItem&)
{
    ImpostoNaoDisponivel("CalcularCOFINSServico");
}

// Neither true nor false comes back, so a caller must not take the Exception for "below the
// minimum".
bool TImpostoBO::VerificaMinimoRetencaoPisCofins(TVenda&)
{
    ImpostoNaoDisponivel("VerificaMinimoRetencaoPisCofins");
}

void TImpostoBO::CarregarPrefeituraNFSe()
{
    ImpostoNaoDisponivel("CarregarPrefeituraNFSe");
}

void TImpostoBO::LimparCachesServicos()
{
}
