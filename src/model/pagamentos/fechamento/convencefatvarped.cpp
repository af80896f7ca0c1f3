/*
 * Defines the defaulted constructor; starting values come from the header's column declarations.
 */
#include "model/pagamentos/fechamento/convencefatvarped.h"

TConvencefatvarped::TConvencefatvarped() = default;
