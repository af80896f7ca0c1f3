/*
 * Refuses to spread header amounts over the items: each operation throws an Exception with its own
 * name before touching the sale, so no item is left with a partial share. The cache clearing does
 * nothing and returns.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::RatearValores(TVenda&, bool)
{
    ImpostoNaoDisponivel("RatearValores");
}

double TImpostoBO::RetornaPercentualRateio(TItem&, bool)
{
    ImpostoNaoDisponivel("RetornaPercentualRateio");
}

void TImpostoBO::RatearDescontoCabecalho(TVenda&)
{
    ImpostoNaoDisponivel("RatearDescontoCabecalho");
}

void TImpostoBO::RatearFrete(TVenda&)
{
    ImpostoNaoDisponivel("RatearFrete");
}

void TImpostoBO::RatearOutrasDespesas(TVenda&, bool)
{
    ImpostoNaoDisponivel("RatearOutrasDespesas");
}

void TImpostoBO::RatearSeguro(TVenda&)
{
    ImpostoNaoDisponivel("RatearSeguro");
}

void TImpostoBO::RatearAFRMM(TVenda&)
{
    ImpostoNaoDisponivel("RatearAFRMM");
}

void TImpostoBO::RatearDeducaoBaseISS(TVenda&)
{
    ImpostoNaoDisponivel("RatearDeducaoBaseISS");
}

// Takes plain values instead of an item, but ends in the same Exception.
double TImpostoBO::CalcularValorItem(bool, double, double, double, double, double)
{
    ImpostoNaoDisponivel("CalcularValorItem");
}

void TImpostoBO::LimparCachesRateio()
{
}
