/*
 * Holds only the defaulted constructor of TCarteiradigital, which adds no steps.
 */
#include "model/pagamentos/carteiradigital.h"

TCarteiradigital::TCarteiradigital() = default;
