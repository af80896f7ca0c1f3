/*
 * Defines the defaulted constructor of TEncefat, with no further logic.
 */
#include "model/pagamentos/encefat.h"

TEncefat::TEncefat() = default;
