/*
 * Builds an empty financing company from its columns' declared defaults.
 */
#include "model/pagamentos/formas/financeira.h"

TFinanceira::TFinanceira() = default;
