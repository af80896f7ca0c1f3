/*
 * Rounds the base to two places before applying a rate: 90 plus 10 at 1.65 gives a PIS of 1.65.
 */
#include "model/impostos/class_pis_cofins.h"

#include "core/funcoes/funcoes.h"

double TClassPisCofins::Base() const
{
    return TFuncoes::Arredondar(2, Valor + ValorAdicional);
}

double TClassPisCofins::ValorPis() const
{
    return TFuncoes::Arredondar(2, Base() * AliqPis / 100);
}

double TClassPisCofins::ValorCofins() const
{
    return TFuncoes::Arredondar(2, Base() * AliqCofins / 100);
}
