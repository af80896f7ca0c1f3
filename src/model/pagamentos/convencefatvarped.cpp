/*
 * Defines the default constructor out of line, with no code of its own.
 */
#include "model/pagamentos/convencefatvarped.h"

TConvencefatvarped::TConvencefatvarped() = default;
