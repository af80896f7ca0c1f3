/*
 * Values one discount, from the stored amount or from a percentage, and adds such values up across
 * a list.
 */
#include "model/produto/precos/valoresdescontoatacado.h"

#include "core/funcoes/funcoes.h"

double TValoresdescontoatacado::GetVlrdesconto() const
{
    if (!PorPercentual)
        return vlrdesconto_;
    // 10 percent on 3 units at 9.99 gives 2.997, kept as 3.00.
    return TFuncoes::Arredondar(2, TFuncoes::Dividir(PercentualDesconto, 100) * PrecoVendaUnitario * QuantidadeDesconto);
}

double TColValoresdescontoatacado::TotalDesconto() const
{
    double total = 0;
    for (const TValoresdescontoatacado* v : Itens())
        total += v->GetVlrdesconto();
    return total;
}
