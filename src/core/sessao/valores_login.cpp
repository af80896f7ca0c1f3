/*
 * Holds the single set of login values, created on first use.
 */
#include "core/sessao/valores_login.h"

TValoresLogin& ValoresLogin()
{
    static TValoresLogin valores;
    return valores;
}
