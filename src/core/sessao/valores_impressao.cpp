/*
 * Holds the single set of print values, created on first use.
 */
#include "core/sessao/valores_impressao.h"

TValoresImpressao& ValoresImpressao()
{
    static TValoresImpressao valores;
    return valores;
}
