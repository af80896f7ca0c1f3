/*
 * Defaults the constructor, so a new object keeps its header's column defaults.
 */
#include "model/pagamentos/digital/carteiradigital.h"

TCarteiradigital::TCarteiradigital() = default;
