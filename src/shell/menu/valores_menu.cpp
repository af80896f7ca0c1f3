/*
 * Holds the shared menu values, built on the first call.
 */
#include "shell/menu/valores_menu.h"

TValoresMenu& ValoresMenu()
{
    static TValoresMenu valores;
    return valores;
}
