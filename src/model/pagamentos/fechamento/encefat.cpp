/*
 * The constructor leaves every column at the default its declaration gives.
 */
#include "model/pagamentos/fechamento/encefat.h"

TEncefat::TEncefat() = default;
