#include "model/pagamentos/caixa/contabilizacaofutura.h"
