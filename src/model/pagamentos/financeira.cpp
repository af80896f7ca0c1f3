/*
 * Gives TFinanceira its default constructor, leaving members to their own initializers.
 */
#include "model/pagamentos/financeira.h"

TFinanceira::TFinanceira() = default;
